// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shortcuts/X11KeyGrab.h"

#include "l10n/L10n.h"
#include "platform/X11.h"

#include <QCoreApplication>
#include <QKeySequence>

namespace {
// The X protocol's BadAccess error code, which nativeEventFilter() looks for when a grab is
// refused.
constexpr uint8_t badAccess = 10;
// NumLock (usually Mod2) and CapsLock must not stop the shortcut: the grab
// is made once with each of them.
constexpr uint16_t lockMasks[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
// The modifiers a shortcut can ask for. A key event's state also carries the lock and pointer
// button bits, which must be masked off before comparing: Ctrl+Alt with NumLock on arrives as
// 0x1c, and 0x1c & 0x4d leaves 0x0c, the stored modifiers.
constexpr uint16_t relevantMasks = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

std::optional<uint32_t> keysymOf(int key)
{
    // Letters become the lowercase keysym, the one on the key's unshifted level; Shift travels in
    // the modifier mask instead. Key_T gives 't', 0x74.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return uint32_t('a' + (key - Qt::Key_A));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return uint32_t(0xffbe + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Space:
        return 0x20;
    case Qt::Key_Escape:
        return 0xff1b;
    case Qt::Key_Tab:
        return 0xff09;
    case Qt::Key_Backspace:
        return 0xff08;
    case Qt::Key_Return:
        return 0xff0d;
    case Qt::Key_Enter:
        return 0xff8d;
    case Qt::Key_Insert:
        return 0xff63;
    case Qt::Key_Delete:
        return 0xffff;
    case Qt::Key_Pause:
        return 0xff13;
    case Qt::Key_Print:
        return 0xff61;
    case Qt::Key_Home:
        return 0xff50;
    case Qt::Key_Left:
        return 0xff51;
    case Qt::Key_Up:
        return 0xff52;
    case Qt::Key_Right:
        return 0xff53;
    case Qt::Key_Down:
        return 0xff54;
    case Qt::Key_PageUp:
        return 0xff55;
    case Qt::Key_PageDown:
        return 0xff56;
    case Qt::Key_End:
        return 0xff57;
    default:
        break;
    }
    // Digits and punctuation: X's keysyms for printable ASCII are the codes.
    if (key > 0x20 && key < 0x7f)
        return uint32_t(key);
    // Keys outside these ranges have no keysym here, which keyOf() passes on as none and grab()
    // turns into a problem text.
    return std::nullopt;
}
} // namespace

X11KeyGrab::X11KeyGrab(QObject* parent)
    : GlobalShortcuts(parent)
{
    // Refusals and key presses both reach this object through the filter, so the application
    // object must exist before it is constructed.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11KeyGrab::~X11KeyGrab()
{
    for (const Binding& binding : std::as_const(m_bindings))
        ungrab(binding);
    // xcb only queues requests; the flush sends the releases now.
    if (xcb_connection_t* c = X11::connection())
        xcb_flush(c);
}

std::optional<X11KeyGrab::Key> X11KeyGrab::keyOf(const QString& keys)
{
    // The portable form reads the same in every language. "Meta+Alt+T" gives keysym 0x74 and
    // modifiers 0x48 (Mod4 0x40, Mod1 0x08).
    const QKeySequence sequence(keys, QKeySequence::PortableText);
    // Empty text has a count of 0 and a chord such as "Ctrl+K, Ctrl+C" has 2; a passive grab can
    // hold neither.
    if (sequence.count() != 1)
        return std::nullopt;
    const QKeyCombination combination = sequence[0];
    const std::optional<uint32_t> keysym = keysymOf(combination.key());
    if (!keysym)
        return std::nullopt;
    Key key{*keysym, 0};
    const Qt::KeyboardModifiers mods = combination.keyboardModifiers();
    if (mods & Qt::ShiftModifier)
        key.modifiers |= XCB_MOD_MASK_SHIFT;
    if (mods & Qt::ControlModifier)
        key.modifiers |= XCB_MOD_MASK_CONTROL;
    if (mods & Qt::AltModifier)
        key.modifiers |= XCB_MOD_MASK_1;
    if (mods & Qt::MetaModifier)
        key.modifiers |= XCB_MOD_MASK_4;
    return key;
}

void X11KeyGrab::bind(const QString& id, const QString& description, const QString& keys)
{
    Q_UNUSED(description);
    // Creates the entry for a new id. The reference is last used before the signal below, so a
    // slot that changes the table cannot leave it dangling here.
    Binding& binding = m_bindings[id];
    // Unchanged keys whose grabs were requested are left alone. A binding whose key was not found
    // has no requests, so binding it again repeats the lookup, which helps after a keyboard
    // change.
    if (binding.keys == keys && !binding.requests.isEmpty())
        return;
    ungrab(binding);
    // Kept because the reset on the next line clears the problem, and the signal is due only when
    // the text differs.
    const QString before = binding.problem;
    // Dropping the old sequence numbers also means that a late refusal of the former key no longer
    // matches this binding. With empty keys the entry stays at keycode 0, which ungrab() and the
    // event filter skip.
    binding = Binding{keys, 0, 0, {}, {}};
    if (!keys.isEmpty())
        grab(id, binding);
    if (xcb_connection_t* c = X11::connection())
        xcb_flush(c);
    if (binding.problem != before)
        Q_EMIT problemChanged(id);
}

void X11KeyGrab::grab(const QString& id, Binding& binding)
{
    Q_UNUSED(id);
    xcb_connection_t* c = X11::connection();
    const std::optional<Key> key = keyOf(binding.keys);
    // keycodeOf() uses the connection unchecked, so it is called only when there is one. X
    // keycodes start at 8, which leaves 0 free to mean no key.
    const uint8_t keycode = key && c ? keycodeOf(key->keysym) : 0;
    if (!keycode) {
        binding.problem =
            L10n::format("%@ is not a key this keyboard has. Choose another shortcut.", {readable(binding.keys)});
        return;
    }
    binding.keycode = keycode;
    // Stored without the lock bits, because the event filter masks them out of the state it
    // compares with this.
    binding.modifiers = key->modifiers;
    for (const uint16_t lock : lockMasks) {
        // The unchecked form of the request: its error comes back as an event instead of being
        // waited for, and the sequence number kept below is what ties it to this binding.
        // Asynchronous modes keep the grab from freezing the pointer and keyboard.
        const xcb_void_cookie_t cookie =
            xcb_grab_key(c, 0, X11::root(), key->modifiers | lock, keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        binding.requests << cookie.sequence;
    }
}

void X11KeyGrab::ungrab(const Binding& binding)
{
    xcb_connection_t* c = X11::connection();
    // A binding with a problem holds no grabs: either no key was found, or the event filter
    // released them before it set the problem. That order matters, as setting the problem first
    // would make this return early.
    if (!c || !binding.keycode || !binding.problem.isEmpty())
        return;
    for (const uint16_t lock : lockMasks)
        xcb_ungrab_key(c, binding.keycode, X11::root(), binding.modifiers | lock);
}

uint8_t X11KeyGrab::keycodeOf(uint32_t keysym) const
{
    // Asked once per binding of a key, of the local X server.
    xcb_connection_t* c = X11::connection();
    const xcb_setup_t* setup = xcb_get_setup(c);
    const uint8_t first = setup->min_keycode;
    // Both ends count: keycodes 8 to 255 make 248.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    // Waits for the server's reply, unlike the grabs themselves.
    const X11::Reply<xcb_get_keyboard_mapping_reply_t> mapping(
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, first, uint8_t(count)), nullptr));
    if (!mapping)
        return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perKeycode = mapping->keysyms_per_keycode;
    // The table has one row per keycode. Only the first two columns, the plain and the shifted
    // symbol, are searched, and the first match wins. With a first keycode of 8 and 7 symbols per
    // keycode, i = 2 looks at entries 14 and 15 and stands for keycode 10.
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < std::min(perKeycode, 2); ++j)
            if (syms[i * perKeycode + j] == keysym)
                return uint8_t(first + i);
    return 0;
}

QString X11KeyGrab::problem(const QString& id) const
{
    // An unknown id gives a default Binding, hence an empty text. So does a grab whose refusal has
    // not arrived yet.
    return m_bindings.value(id).problem;
}

bool X11KeyGrab::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || m_bindings.isEmpty())
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event made with SendEvent; without it the plain type remains, where 0
    // is an error.
    const uint8_t type = event->response_type & ~0x80;
    if (type == 0) {
        const auto* error = reinterpret_cast<const xcb_generic_error_t*>(event);
        for (auto it = m_bindings.begin(); it != m_bindings.end(); ++it) {
            if (!it->requests.contains(error->full_sequence))
                continue;
            // Up to four refusals can arrive, one for each lock state. The first sets the problem;
            // the others find it set and are only consumed.
            if (error->error_code == badAccess && it->problem.isEmpty()) {
                // Another client grabbed the key first. The grabs of the
                // other lock states may have gone through: release them.
                ungrab(*it);
                it->problem =
                    L10n::format("Another program already uses %@. Choose another shortcut.", {readable(it->keys)});
                // The loop is left right after this, so a slot may rebind without upsetting the
                // iteration.
                Q_EMIT problemChanged(it.key());
            }
            return true;
        }
        return false;
    }
    if (type != XCB_KEY_PRESS)
        return false;
    const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event);
    for (auto it = m_bindings.cbegin(); it != m_bindings.cend(); ++it) {
        // The keycode test leaves out bindings without a key, and the problem test those whose
        // grab was refused.
        if (it->keycode && it->problem.isEmpty() && press->detail == it->keycode &&
            (press->state & relevantMasks) == it->modifiers) {
            // From the event loop: the action may show or hide windows.
            QMetaObject::invokeMethod(
                this, [this, id = it.key()] { Q_EMIT activated(id); }, Qt::QueuedConnection);
            return true;
        }
    }
    return false;
}
