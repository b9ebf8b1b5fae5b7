// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/X11PointerSource.h"

#include "platform/X11.h"

#include <QCursor>
#include <xcb/xcb.h>

namespace {
constexpr xcb_keysym_t escapeKeysym = 0xff1b;

// Fetches the server's whole keyboard table in one request and scans it. A keysym found in several
// columns of one key yields that keycode more than once, which read() tolerates because it only
// ORs the bits. A failed request gives an empty list.
QList<unsigned char> keycodesFor(xcb_connection_t* c, xcb_keysym_t keysym)
{
    QList<unsigned char> codes;
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int first = setup->min_keycode;
    // Both ends count, hence the + 1: keycodes 8 to 255 make 248, which still fits the request's
    // 8-bit count.
    const int count = setup->max_keycode - first + 1;
    const X11::Reply<xcb_get_keyboard_mapping_reply_t> map{xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, xcb_keycode_t(first), std::uint8_t(count)), nullptr)};
    if (!map)
        return codes;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    const int perCode = map->keysyms_per_keycode;
    const int total = xcb_get_keyboard_mapping_keysyms_length(map.get());
    // The table is flat, perCode keysyms for each keycode in turn: with first 8 and perCode 7,
    // index 15 belongs to keycode 8 + 15 / 7 = 10. The perCode test keeps the division from
    // dividing by zero.
    for (int i = 0; perCode > 0 && i < total; ++i) {
        if (syms[i] == keysym)
            codes.append(static_cast<unsigned char>(first + i / perCode));
    }
    return codes;
}
} // namespace

X11PointerSource::X11PointerSource()
{
    if (xcb_connection_t* c = X11::connection())
        m_escapeKeycodes = keycodesFor(c, escapeKeysym);
}

PointerSource::State X11PointerSource::read() const
{
    State s;
    // Set before the connection check, so callers get a position even without X11.
    s.position = QCursor::pos();
    xcb_connection_t* c = X11::connection();
    const xcb_window_t root = X11::root();
    if (!c || !root)
        return s;
    const X11::Reply<xcb_query_pointer_reply_t> pointer{
        xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr)};
    if (pointer) {
        const std::uint16_t mask = pointer->mask;
        s.leftDown = mask & XCB_KEY_BUT_MASK_BUTTON_1;
        if (mask & XCB_KEY_BUT_MASK_SHIFT)
            s.modifiers |= Qt::ShiftModifier;
        if (mask & XCB_KEY_BUT_MASK_CONTROL)
            s.modifiers |= Qt::ControlModifier;
        if (mask & XCB_KEY_BUT_MASK_MOD_1)
            s.modifiers |= Qt::AltModifier;
        if (mask & XCB_KEY_BUT_MASK_MOD_4)
            s.modifiers |= Qt::MetaModifier;
    }
    if (!m_escapeKeycodes.isEmpty()) {
        // Escape goes to whichever window has the keyboard focus, usually not
        // ours during a drag from the tray, so the key map is read directly.
        const X11::Reply<xcb_query_keymap_reply_t> keys{xcb_query_keymap_reply(c, xcb_query_keymap(c), nullptr)};
        if (keys) {
            // The key map holds one bit per keycode, lowest bit first: keycode 9 is bit 1 of byte
            // 1.
            for (unsigned char code : m_escapeKeycodes)
                s.escapeDown = s.escapeDown || (keys->keys[code / 8] & (1 << (code % 8)));
        }
    }
    return s;
}
