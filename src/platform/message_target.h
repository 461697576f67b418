#pragma once

#include <cstdint>

// Where the main window's search messages go. Sending is synchronous: Send
// returns only after the receiver has handled the message. On Windows the
// receiver is the main dialog's window; tests put a fake window thread here.
class MessageTarget {
public:
    virtual std::intptr_t Send(unsigned message, std::intptr_t wParam, std::intptr_t lParam) = 0;

protected:
    ~MessageTarget() = default;
};
