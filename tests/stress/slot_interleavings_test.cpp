// Every interleaving of the worker's Put and the window's TakeIntoRow, for a few
// hand-offs, with each event operation broken into the steps auto_reset_event.cpp
// takes (the atomic flag, the mutex, the condition variable). In every reachable
// state at most one of the events m_slotFree and m_slotFilled is signalled, and exactly one when
// neither side is inside an operation; no state blocks both sides before the last
// hand-off (a lost wake-up); every set is read whole, once, in order. Variants
// with a known fault must be caught, so that the exploration is known to bite.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

enum class Fault { None, SetWithoutLock, FreeBeforeRead };

enum OpKind : std::uint8_t { WAIT, SET, WRITE_BEGIN, WRITE_END, READ, SEND, AWAIT_SEND, REPLY };
struct Op {
    OpKind kind;
    std::uint8_t event;  // 0 m_slotFree, 1 m_slotFilled
    bool begins;         // first step of Put or TakeIntoRow
    bool ends;           // last step of Put or TakeIntoRow
};

// Steps of a wait: the fast path's load and exchange, then under the mutex the
// predicate, and the condition variable's atomic unlock-and-sleep.
enum WaitStep : std::uint8_t { W_LOAD, W_EXCHANGE, W_LOCK, W_PREDICATE, W_UNLOCK, W_SLEEP, W_ASLEEP };
// Steps of a set: lock, store, unlock, notify one.
enum SetStep : std::uint8_t { S_LOCK, S_STORE, S_UNLOCK, S_NOTIFY };

struct Event {
    bool signalled;
    std::uint8_t owner;    // 0 free, else 1 + thread
    std::uint8_t waiters;  // bit per thread asleep on the condition variable
};

struct State {
    std::uint8_t op[2];
    std::uint8_t step[2];
    bool inside[2];  // inside Put (worker, 0) or TakeIntoRow (window, 1)
    Event events[2];
    std::uint8_t payload;  // number of the last set written
    bool writing;
    bool messagePending;   // a sent WM_SEARCH_FOUND not yet answered
    std::uint8_t taken;    // sets the window has read

    std::uint64_t Key() const
    {
        std::uint64_t key = 0;
        auto put = [&key](std::uint64_t value, int bits) { key = key << bits | value; };
        for (int t = 0; t < 2; ++t) put(op[t], 6), put(step[t], 3), put(inside[t], 1);
        for (const Event& e : events) put(e.signalled, 1), put(e.owner, 2), put(e.waiters, 2);
        put(payload, 4), put(writing, 1), put(messagePending, 1), put(taken, 4);
        return key;
    }
};

struct Model {
    std::vector<Op> program[2];
    Fault fault = Fault::None;
    bool synchronousSend = false;
};

Model Build(int handOffs, bool synchronousSend, Fault fault)
{
    Model model;
    model.fault = fault;
    model.synchronousSend = synchronousSend;
    for (int i = 0; i < handOffs; ++i) {
        auto& worker = model.program[0];
        worker.push_back({WAIT, 0, true, false});
        worker.push_back({WRITE_BEGIN, 0, false, false});
        worker.push_back({WRITE_END, 0, false, false});
        worker.push_back({SET, 1, false, true});
        if (synchronousSend) worker.push_back({SEND, 0, false, false});

        auto& window = model.program[1];
        if (synchronousSend) window.push_back({AWAIT_SEND, 0, false, false});
        window.push_back({WAIT, 1, true, false});
        if (fault == Fault::FreeBeforeRead) {
            window.push_back({SET, 0, false, false});
            window.push_back({READ, 0, false, true});
        } else {
            window.push_back({READ, 0, false, false});
            window.push_back({SET, 0, false, true});
        }
        if (synchronousSend) window.push_back({REPLY, 0, false, false});
    }
    return model;
}

struct Outcome {
    std::size_t states = 0;
    std::string violation;  // empty: none
};

class Explorer {
public:
    explicit Explorer(const Model& model) : m_model(model) {}

    Outcome Run()
    {
        State start{};
        start.events[0].signalled = true;  // m_slotFree is created signalled
        std::vector<State> pending{start};
        m_seen.insert(start.Key());
        while (!pending.empty() && m_outcome.violation.empty()) {
            const State state = pending.back();
            pending.pop_back();
            Check(state);
            bool any = false;
            for (int t = 0; t < 2; ++t)
                for (const State& next : Successors(state, t)) {
                    any = true;
                    if (m_seen.insert(next.Key()).second) pending.push_back(next);
                }
            if (!any && (!Done(state, 0) || !Done(state, 1))) Violate(state, "both sides blocked: a lost wake-up");
        }
        m_outcome.states = m_seen.size();
        return m_outcome;
    }

private:
    bool Done(const State& s, int t) const { return s.op[t] == m_model.program[t].size(); }

    void Violate(const State& s, const std::string& what)
    {
        if (m_outcome.violation.empty())
            m_outcome.violation = what + " (worker at step " + std::to_string(s.op[0]) + "." + std::to_string(s.step[0]) +
                                 ", window at step " + std::to_string(s.op[1]) + "." + std::to_string(s.step[1]) + ")";
    }

    void Check(const State& s)
    {
        const int signalled = s.events[0].signalled + s.events[1].signalled;
        if (signalled > 1) Violate(s, "both events signalled");
        if (!s.inside[0] && !s.inside[1] && signalled != 1) Violate(s, "no operation in progress, yet not exactly one event signalled");
        if (Done(s, 0) && Done(s, 1) && !(s.events[0].signalled && !s.events[1].signalled))
            Violate(s, "the slot is not left free");
    }

    // Finishes the current operation of thread t.
    static void Advance(State& s, int t, const Op& op)
    {
        if (op.begins) s.inside[t] = true;
        if (op.ends) s.inside[t] = false;
        ++s.op[t];
        s.step[t] = 0;
    }

    std::vector<State> Successors(const State& from, int t)
    {
        std::vector<State> next;
        if (Done(from, t)) return next;
        const Op& op = m_model.program[t][from.op[t]];
        State s = from;
        if (op.begins) s.inside[t] = true;
        Event& e = s.events[op.event];
        const std::uint8_t me = static_cast<std::uint8_t>(1 + t);
        switch (op.kind) {
        case WAIT:
            switch (s.step[t]) {
            case W_LOAD: s.step[t] = e.signalled ? W_EXCHANGE : W_LOCK; break;
            case W_EXCHANGE:
                if (e.signalled) {
                    e.signalled = false;
                    Advance(s, t, op);
                } else {
                    s.step[t] = W_LOCK;
                }
                break;
            case W_LOCK:
                if (e.owner != 0) return next;
                e.owner = me;
                s.step[t] = W_PREDICATE;
                break;
            case W_PREDICATE:
                if (e.signalled) {
                    e.signalled = false;
                    s.step[t] = W_UNLOCK;
                } else {
                    s.step[t] = W_SLEEP;
                }
                break;
            case W_UNLOCK:
                e.owner = 0;
                Advance(s, t, op);
                break;
            case W_SLEEP:  // unlocks and joins the waiters in one step
                e.owner = 0;
                e.waiters |= static_cast<std::uint8_t>(1u << t);
                s.step[t] = W_ASLEEP;
                break;
            default: return next;  // asleep: only a notify moves it on
            }
            break;
        case SET:
            switch (s.step[t]) {
            case S_LOCK:
                if (m_model.fault == Fault::SetWithoutLock) {
                    s.step[t] = S_STORE;
                    break;
                }
                if (e.owner != 0) return next;
                e.owner = me;
                s.step[t] = S_STORE;
                break;
            case S_STORE:
                e.signalled = true;
                s.step[t] = S_UNLOCK;
                break;
            case S_UNLOCK:
                if (m_model.fault != Fault::SetWithoutLock) e.owner = 0;
                s.step[t] = S_NOTIFY;
                break;
            default: {
                Advance(s, t, op);
                if (e.waiters == 0) break;
                // notify_one: any one sleeper wakes and must take the mutex again.
                for (int other = 0; other < 2; ++other)
                    if (e.waiters & (1u << other)) {
                        State woken = s;
                        woken.events[op.event].waiters &= static_cast<std::uint8_t>(~(1u << other));
                        woken.step[other] = W_LOCK;
                        next.push_back(woken);
                    }
                return next;
            }
            }
            break;
        case WRITE_BEGIN:
            s.writing = true;
            Advance(s, t, op);
            break;
        case WRITE_END:
            s.writing = false;
            ++s.payload;
            Advance(s, t, op);
            break;
        case READ:
            if (s.writing || s.payload != s.taken + 1) {
                Violate(s, "the window read a set that was being written, or not the next one");
                return next;
            }
            ++s.taken;
            Advance(s, t, op);
            break;
        case SEND:  // SendMessage: post, then block until answered
            if (s.step[t] == 0) {
                s.messagePending = true;
                s.step[t] = 1;
            } else if (!s.messagePending) {
                Advance(s, t, op);
            } else {
                return next;
            }
            break;
        case AWAIT_SEND:
            if (!s.messagePending) return next;
            Advance(s, t, op);
            break;
        case REPLY:
            s.messagePending = false;
            Advance(s, t, op);
            break;
        }
        next.push_back(s);
        return next;
    }

    const Model& m_model;
    std::unordered_set<std::uint64_t> m_seen;
    Outcome m_outcome;
};

}  // namespace

TEST(SlotInterleavings, InvariantHoldsInEveryInterleaving)
{
    for (bool synchronousSend : {false, true})
        for (int handOffs = 1; handOffs <= 4; ++handOffs) {
            const Outcome outcome = Explorer(Build(handOffs, synchronousSend, Fault::None)).Run();
            EXPECT_EQ(outcome.violation, "") << handOffs << " hand-offs, sent synchronously: " << synchronousSend;
            EXPECT_GT(outcome.states, 10u * static_cast<unsigned>(handOffs));
            std::printf("%d hand-offs%s: %zu states, invariant holds\n", handOffs,
                        synchronousSend ? " with SendMessage" : ", free-running", outcome.states);
        }
}

TEST(SlotInterleavings, KnownFaultsAreFound)
{
    // A flag stored outside the mutex can land between a waiter's predicate and its
    // sleep: the notification finds nobody and the waiter sleeps for ever.
    EXPECT_NE(Explorer(Build(2, false, Fault::SetWithoutLock)).Run().violation.find("lost wake-up"), std::string::npos);
    // Freeing the slot before the row is written lets the next Put overwrite it.
    EXPECT_NE(Explorer(Build(2, false, Fault::FreeBeforeRead)).Run().violation.find("read a set"), std::string::npos);
}
