// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/UpdateWindow.h"

#include "l10n/L10n.h"
#include "platform/Updater.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

// Turns each updater signal into one state of a single window. follow() connects the signals to
// the show methods; these go through showState(), which resets the widgets to a bare status with
// Close, then add the buttons or bar their state needs and call present(). showProgress() is the
// exception: it only moves the bar. The buttons act on the updater or close the window. A window
// either follows the updater from its construction or, through followOnDemand(), is made when the
// first signal arrives.
UpdateWindow::UpdateWindow(Updater& updater, QWidget* parent, Unconnected)
    : QWidget(parent, Qt::Window)
    , m_updater(updater)
    , m_status(new QLabel(this))
    , m_notes(new QPlainTextEdit(this))
    , m_progress(new QProgressBar(this))
    , m_install(new QPushButton(L10n::text("Install"), this))
    , m_later(new QPushButton(L10n::text("Later"), this))
    , m_skip(new QPushButton(L10n::text("Skip this version"), this))
    , m_restart(new QPushButton(L10n::text("Restart"), this))
    , m_close(new QPushButton(L10n::text("Close"), this))
{
    setWindowTitle(L10n::text("Software Update"));
    setObjectName(QStringLiteral("updateWindow"));
    m_status->setObjectName(QStringLiteral("updateStatus"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_notes->setReadOnly(true);
    m_notes->setAccessibleName(L10n::text("Release notes"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_skip);
    buttons->addStretch(1);
    for (QPushButton* b : {m_later, m_close, m_restart, m_install}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_notes, 1);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);
    resize(420, 300);

    // showState() hides the bar and the Install button, so it has to run before the bar is shown;
    // the button is then gone before a second click can ask for the same install.
    connect(m_install, &QPushButton::clicked, this, [this] {
        showState(L10n::text("Downloading the update…"));
        // An empty range makes the bar show activity without a percentage until showProgress()
        // gets a total.
        m_progress->setRange(0, 0);
        m_progress->show();
        m_updater.installOffered();
    });
    // Closing only hides the window, since nothing here sets it to be deleted on close; a later
    // signal can present it again.
    connect(m_later, &QPushButton::clicked, this, &QWidget::close);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_skip, &QPushButton::clicked, this, [this] {
        m_updater.skipOffered();
        close();
    });
    connect(m_restart, &QPushButton::clicked, &m_updater, &Updater::restart);

    showState(QString());
}

UpdateWindow::UpdateWindow(Updater& updater, QWidget* parent)
    : UpdateWindow(updater, parent, Unconnected{})
{
    follow(updater, this, [this]() -> UpdateWindow& { return *this; });
}

void UpdateWindow::followOnDemand(Updater& updater, std::unique_ptr<UpdateWindow>& window)
{
    // The lambda keeps references to both arguments, and the connections last as long as updater,
    // so window must stay alive for as long as updater can emit. Unconnected matters here: a
    // window that also followed updater by itself would handle later signals twice.
    follow(updater, &updater, [&updater, &window]() -> UpdateWindow& {
        if (!window)
            window.reset(new UpdateWindow(updater, nullptr, Unconnected{}));
        return *window;
    });
}

void UpdateWindow::follow(Updater& updater, QObject* context, const std::function<UpdateWindow&()>& window)
{
    connect(&updater, &Updater::checking, context, [window] { window().showChecking(); });
    connect(&updater, &Updater::upToDate, context, [window](const QString& v) { window().showUpToDate(v); });
    connect(&updater, &Updater::updateFound, context, [window](const UpdateRelease& r) { window().showOffer(r); });
    connect(&updater, &Updater::downloadProgress, context,
            [window](qint64 received, qint64 total) { window().showProgress(received, total); });
    connect(&updater, &Updater::failed, context, [window](const QString& reason) { window().showFailure(reason); });
    connect(&updater, &Updater::replaced, context, [window] { window().showReplaced(); });
    connect(&updater, &Updater::savedForInstaller, context,
            [window](const QString& path, bool opened) { window().showSaved(path, opened); });
}

void UpdateWindow::showChecking()
{
    showState(L10n::text("Checking for updates…"));
    m_progress->setRange(0, 0);
    m_progress->show();
    present();
}

void UpdateWindow::showUpToDate(const QString& version)
{
    showState(L10n::format("Tollvik Reminder %@ is the newest version.", {version}));
    present();
}

void UpdateWindow::showProgress(qint64 received, qint64 total)
{
    // An unknown total leaves the bar as it is and avoids dividing by zero.
    if (total <= 0)
        return;
    m_progress->setRange(0, 1000);
    // Scaled to thousandths in 64 bits before narrowing, as byte counts may not fit an int:
    // 12,500,000 of 50,000,000 gives 250.
    m_progress->setValue(int(received * 1000 / total));
}

void UpdateWindow::showFailure(const QString& reason)
{
    showState(reason);
    present();
}

void UpdateWindow::showReplaced()
{
    showState(L10n::text("The update is installed. Restart Tollvik Reminder to use the new version."));
    m_restart->show();
    present();
}

void UpdateWindow::showSaved(const QString& path, bool opened)
{
    showState(opened
                  ? L10n::format("The verified update was saved as %@ and opened with your software installer.", {path})
                  : L10n::format("The verified update was saved as %@. Open it to install it.", {path}));
    present();
}

QString UpdateWindow::statusText() const
{
    return m_status->text();
}

void UpdateWindow::showState(const QString& status, const QString& details)
{
    m_status->setText(status);
    m_notes->setPlainText(details);
    // With no details the notes box disappears instead of standing empty.
    m_notes->setVisible(!details.isEmpty());
    m_progress->hide();
    for (QPushButton* b : {m_install, m_later, m_skip, m_restart})
        b->hide();
    m_close->show();
}

void UpdateWindow::showOffer(const UpdateRelease& release)
{
    showState(L10n::format("Tollvik Reminder %@ is available.", {release.version.toString()}), release.notes);
    // Later takes the place of Close, which showState() has just shown.
    m_close->hide();
    m_install->show();
    m_later->show();
    m_skip->show();
    m_install->setFocus();
    present();
}

void UpdateWindow::present()
{
    // A window already visible behind others needs raise() and activateWindow(); show() alone
    // would leave it there.
    show();
    raise();
    activateWindow();
}
