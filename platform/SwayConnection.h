// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QLocalSocket>
#include <QObject>
#include <QRect>

// The program's line to sway over its IPC socket ($SWAYSOCK), for what the
// X server cannot tell or do under XWayland:
// - the room sway's bars leave: the rectangle of each visible workspace,
//   which is its output less what bars (waybar and other layer-shell panels)
//   reserve; asked again whenever a workspace changes and, without blocking,
//   whenever the rectangles are read, so the next reading follows a bar that
//   came or went;
// - where our windows are: sway centres a floating XWayland window whatever
//   position it asks for, and again at each change of its size, so a window
//   that must stay somewhere is moved there by a command, again after each
//   time sway put it elsewhere.
// Nothing waits for an answer.
class SwayConnection : public QObject {
    Q_OBJECT
public:
    explicit SwayConnection(const QString& socketPath, QObject* parent = nullptr);
    ~SwayConnection() override;

    // The socket named by $SWAYSOCK, or "" outside sway.
    static QString socketFromEnvironment();

    // The visible workspaces' rectangles as last reported, in the compositor's
    // layout coordinates (XWayland's at scale 1). Asks for fresh ones.
    QList<QRect> visibleRects() const;
    // Keeps the X window `window` (a shown, managed window of ours) with its
    // top-left corner at `frame`'s, without a border of sway's.
    void keepWindowAt(quint32 window, const QRect& frame);

    // The reply's payload to GET_WORKSPACES, read into the rectangles of the
    // visible workspaces.
    static QList<QRect> parseWorkspaces(const QByteArray& json);
    // The command that puts the X window `window` at `topLeft`.
    static QByteArray placeCommand(quint32 window, QPoint topLeft);

Q_SIGNALS:
    void updated();

private:
    void send(quint32 type, const QByteArray& payload) const;
    void requestWorkspaces() const;
    void windowEvent(const QByteArray& json);

    QString m_path;
    // Two connections: events arrive on one, answers on the other.
    mutable QLocalSocket m_query;
    QLocalSocket m_events;
    mutable QList<QByteArray> m_unsent;
    QByteArray m_queryBuffer;
    QByteArray m_eventBuffer;
    QList<QRect> m_rects;
    mutable bool m_pending = false;
    // Where our windows are to stay, and how often sway was told so since
    // the place last changed (a window sway keeps moving is given up on).
    struct Kept {
        QPoint topLeft;
        int moves = 0;
    };
    QHash<quint32, Kept> m_kept;
};
