#pragma once

#include <windows.h>

#include <optional>

class CDialog;

// A handler's answer: a result for the message, or nullopt to leave the message
// to the default processing.
using MessageResult = std::optional<LRESULT>;

// One entry of a dialog's message map. For WM_COMMAND and WM_NOTIFY the entry
// matches one control id and one notification code; for every other message,
// the message.
struct MessageMapEntry {
    UINT message;
    UINT id;
    UINT code;
    MessageResult (*handler)(CDialog& dialog, WPARAM wParam, LPARAM lParam);
};

namespace message_map_detail {

template <class Member>
struct ClassOf;
template <class C, class R, class... Args>
struct ClassOf<R (C::*)(Args...)> {
    using type = C;
};

template <auto member>
MessageResult CallCommand(CDialog& dialog, WPARAM, LPARAM)
{
    using Dialog = typename ClassOf<decltype(member)>::type;
    (static_cast<Dialog&>(dialog).*member)();
    return 0;
}

template <auto member>
MessageResult CallMessage(CDialog& dialog, WPARAM wParam, LPARAM lParam)
{
    using Dialog = typename ClassOf<decltype(member)>::type;
    return (static_cast<Dialog&>(dialog).*member)(wParam, lParam);
}

}  // namespace message_map_detail

// WM_COMMAND with notification code from control id runs member(), a
// void() member of the dialog class.
template <auto member>
constexpr MessageMapEntry OnCommand(UINT id, UINT code)
{
    return {WM_COMMAND, id, code, &message_map_detail::CallCommand<member>};
}

// WM_NOTIFY with notification code from control id runs member(wParam, lParam),
// a MessageResult member of the dialog class; lParam points to the NMHDR.
template <auto member>
constexpr MessageMapEntry OnNotify(UINT id, UINT code)
{
    return {WM_NOTIFY, id, code, &message_map_detail::CallMessage<member>};
}

// message runs member(wParam, lParam), a MessageResult member of the dialog class.
template <auto member>
constexpr MessageMapEntry OnMessage(UINT message)
{
    return {message, 0, 0, &message_map_detail::CallMessage<member>};
}
