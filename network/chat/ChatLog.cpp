/*
 * Keeps the chat text and calls the one watcher's callback after each change, cutting from the
 * front once the text grows past the limit.
 */
#include "network/chat/ChatLog.h"

namespace zarle {

void ChatLog::AddLine(std::string_view line) {
    text_ += "\r\n";
    text_ += line;
    Cap();
    Notify();
}

void ChatLog::Set(std::string text) {
    text_ = std::move(text);
    Cap();
    Notify();
}

void ChatLog::Watch(const void* window, std::function<void()> changed) {
    watcher_ = window;
    changed_ = std::move(changed);
}

// Only the window that watched last can let go.
void ChatLog::Unwatch(const void* window) {
    if (watcher_ != window) return;
    watcher_ = nullptr;
    changed_ = nullptr;
}

void ChatLog::Notify() {
    if (changed_) changed_();
}

void ChatLog::Cap() {
    if (text_.size() <= ChatLogLimit) return;
    // 4001 bytes gives a cut of 301, leaving 3700; UTF-8 continuation bytes push the cut forward,
    // so slightly fewer can remain.
    size_t cut = text_.size() - ChatLogKept;
    // Never half a character.
    while (cut < text_.size() && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) ++cut;
    text_.erase(0, cut);
}

} // namespace zarle
