#pragma once
// The progress of a long task (the site import) passed on only once the task has taken longer
// than a delay, so a quick one shows nothing: the window's progress bar and the headless
// percentage lines both go through it.

#include <chrono>
#include <functional>

namespace deskhost {

class DelayedProgress {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using Sink = std::function<void(int percent)>;

    // The delay counts from construction.
    explicit DelayedProgress(Sink sink, std::chrono::milliseconds delay = std::chrono::seconds(1),
                             Clock clock = &std::chrono::steady_clock::now);

    void operator()(int percent);  // told as the task goes on

private:
    Sink m_sink;
    Clock m_clock;
    std::chrono::steady_clock::time_point m_due;
    bool m_shown = false;
};

}  // namespace deskhost
