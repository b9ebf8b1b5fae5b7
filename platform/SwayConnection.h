// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>
#include <memory>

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
// Nothing waits for an answer. A plain local socket on the event loop: the
// program links no network library for this.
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
    void queryAnswered(QByteArray& buffer);
    void eventsArrived(QByteArray& buffer);
    void windowEvent(const QByteArray& json);

    class Socket;
    QString m_path;
    // Two connections: events arrive on one, answers on the other.
    std::unique_ptr<Socket> m_query;
    std::unique_ptr<Socket> m_events;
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
