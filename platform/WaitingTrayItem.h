#pragma once

#include "platform/TrayItem.h"

#include <memory>

// Used when the desktop offers no tray yet: offers the item both ways and
// keeps the backend whose host shows it first; the other is dropped.
class WaitingTrayItem : public TrayItem {
    Q_OBJECT
public:
    explicit WaitingTrayItem(QObject* parent = nullptr);
    ~WaitingTrayItem() override;

    void setContent(const TrayContent& content) override;
    // "xembed" or "sni" once decided, "" before.
    QString backendName() const override;
    bool isDocked() const override;
    QRect iconGeometry() const override;

private:
    void adopt(TrayItem* item);
    void chosen(TrayItem* winner);

    std::unique_ptr<TrayItem> m_xembed;
    std::unique_ptr<TrayItem> m_sni;
    TrayItem* m_chosen = nullptr;
};
