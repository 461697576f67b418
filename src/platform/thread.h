#pragma once

// A thread that runs one procedure at below-normal priority from its first step.
// Its owner waits for its end (Join, or the destructor).
class Thread {
public:
    using Procedure = unsigned (*)(void* argument);

    Thread() = default;
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;
    ~Thread();  // waits for a thread that is still attached

    // False when the system could not start the thread.
    [[nodiscard]] bool StartBelowNormal(Procedure procedure, void* argument);
    bool Running() const noexcept { return m_handle != nullptr; }
    // Blocks until the thread has ended and releases it.
    void Join();
    // The system's handle of the thread (a HANDLE on Windows), null when none runs.
    void* NativeHandle() const noexcept { return m_handle; }

private:
    void* m_handle = nullptr;
};
