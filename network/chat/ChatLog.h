#pragma once
// The chat window's log: every line sent and received, kept while the window is closed, cut to
// its last 3700 characters once it passes 4000.

#include <functional>
#include <string>
#include <string_view>

namespace zarle {

inline constexpr size_t ChatLogLimit = 4000;
inline constexpr size_t ChatLogKept = 3700;

class ChatLog {
  public:
    // A line break and the line.
    void AddLine(std::string_view line);
    // Text as it is (the host's own addresses are written as one block).
    void Set(std::string text);
    const std::string& Text() const { return text_; }
    // `changed` runs after every change, for the window that shows the log, until that window
    // lets go (a window that closes after the next one opened lets go of nothing).
    void Watch(const void* window, std::function<void()> changed);
    void Unwatch(const void* window);

  private:
    void Cap();
    void Notify();
    std::string text_;
    const void* watcher_ = nullptr;
    std::function<void()> changed_;
};

} // namespace zarle
