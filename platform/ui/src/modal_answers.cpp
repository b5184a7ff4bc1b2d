#include "platform/ui/modal_answers.h"
#include "platform/ui/modal_defaults.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>

namespace {

struct AnswerBook {
    std::mutex mutex;
    std::deque<ModalAnswer> queued;
    std::vector<ModalRecord> records;
    std::deque<std::function<void(CWnd*)>> actions;
};

// Set when the last answer taken on this thread was a headless default, so
// that recording the interaction names it as unanswered.
thread_local bool lastAnswerDefaulted = false;
// The same, kept after the interaction is recorded.
thread_local bool lastTakeDefaulted = false;

// Never destroyed: objects destroyed at exit (settings saved as the program
// ends) may still show a message, after the statics made before it are gone.
AnswerBook& Book() {
    static AnswerBook* book = new AnswerBook;
    return *book;
}

bool IsHeadlessPlatform(const char* name) {
    return name != nullptr && (std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "minimal") == 0);
}

}  // namespace

void uiQueueAnswer(int result, std::string text) {
    AnswerBook& book = Book();
    std::lock_guard lock(book.mutex);
    book.queued.push_back(ModalAnswer{result, std::move(text)});
}

void uiClearAnswers() {
    AnswerBook& book = Book();
    std::lock_guard lock(book.mutex);
    book.queued.clear();
    book.records.clear();
    book.actions.clear();
}

void uiQueueModalAction(std::function<void(CWnd*)> action) {
    AnswerBook& book = Book();
    std::lock_guard lock(book.mutex);
    book.actions.push_back(std::move(action));
}

bool uiTakeModalAction(std::function<void(CWnd*)>& action) {
    AnswerBook& book = Book();
    std::lock_guard lock(book.mutex);
    if (book.actions.empty()) {
        return false;
    }
    action = std::move(book.actions.front());
    book.actions.pop_front();
    return true;
}

const std::vector<ModalRecord>& uiModalRecords() {
    return Book().records;
}

bool uiIsHeadless() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        return IsHeadlessPlatform(QGuiApplication::platformName().toUtf8().constData());
    }
    if (IsHeadlessPlatform(std::getenv("QT_QPA_PLATFORM"))) {
        return true;
    }
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0');
}

bool uiTakeAnswer(ModalAnswer& answer, int defaultResult) {
    AnswerBook& book = Book();
    {
        std::lock_guard lock(book.mutex);
        if (!book.queued.empty()) {
            answer = std::move(book.queued.front());
            book.queued.pop_front();
            lastAnswerDefaulted = false;
            lastTakeDefaulted = false;
            return true;
        }
    }
    lastAnswerDefaulted = uiIsHeadless();
    lastTakeDefaulted = lastAnswerDefaulted;
    if (lastAnswerDefaulted) {
        answer = ModalAnswer{defaultResult, {}};
        return true;
    }
    return false;
}

bool uiLastAnswerDefaulted() {
    return lastTakeDefaulted;
}

void uiRecord(ModalRecord record) {
    if (lastAnswerDefaulted) {
        // A test that meant to answer sees at once which interaction it missed.
        std::fprintf(stderr, "No answer queued for %s \"%s\": %s (took %d)\n", record.kind.c_str(),
                     record.caption.c_str(), record.text.c_str(), record.result);
        lastAnswerDefaulted = false;
    }
    AnswerBook& book = Book();
    std::lock_guard lock(book.mutex);
    book.records.push_back(std::move(record));
}
