#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace forms {
class Form;
}

namespace ui {

// What the user answered, or how a modal form was closed.
enum class ModalResult { None, Ok, Cancel, Abort, Retry, Ignore, Yes, No, Close };

// The four kinds of message box the system shows.
enum class MessageKind { Error, Warning, Information, Confirmation };

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, AbortRetryIgnore };

// A file dialog's filter: "Backup files (*.kbf)|*.kbf" split into caption and patterns.
struct FileFilter {
    std::string caption;
    std::vector<std::string> patterns;
};

struct FileDialog {
    std::string title;
    std::vector<FileFilter> filters;
    std::string initial_dir;
    std::string file_name;        // proposed name
    std::string default_ext;
};

// Requests the system makes of the desktop and session; the tests only record them.
enum class DesktopRequest { Restart, ShutDown, LogOff, Calculator, Help, WebPage, RunProgram, KeyboardLayout };

struct TimerId {
    std::uint64_t value = 0;
    bool operator==(const TimerId&) const = default;
};

// Everything a window asks of its surroundings: one interface, a Qt implementation in
// gui/ and a scripted one for tests.
class Services {
public:
    virtual ~Services() = default;

    // Forms. show_modal returns when the form is closed, with its modal result.
    virtual ModalResult show_modal(forms::Form& form) = 0;
    virtual void show(forms::Form& form) = 0;
    virtual void hide(forms::Form& form) = 0;
    // The form is about to be freed: whatever the front end keeps of it goes now, while its
    // controls still exist.
    virtual void forget(forms::Form&) {}
    // The program's name as the desktop shows it beside its windows.
    virtual void set_application_title(const std::string&) {}

    virtual ModalResult message_box(const std::string& text, const std::string& caption,
                                    MessageKind kind, Buttons buttons) = 0;
    // The default error box for an exception no handler caught.
    virtual void show_exception(const std::exception& error) = 0;
    virtual std::optional<std::string> open_dialog(const FileDialog& dialog) = 0;
    // An open dialog that takes several files at once; nothing when it is cancelled.
    virtual std::vector<std::string> open_files_dialog(const FileDialog& dialog) = 0;
    virtual std::optional<std::string> save_dialog(const FileDialog& dialog) = 0;
    virtual std::optional<std::string> input_box(const std::string& caption, const std::string& prompt,
                                                 const std::string& value) = 0;

    // The desktop: restart, shut down, log off, calculator, help, a web page, a program
    // (argument: path, address or layout), and the screen size for windows that follow it.
    virtual void desktop(DesktopRequest request, const std::string& argument = {}) = 0;
    virtual std::pair<int, int> screen_size() const = 0;
    // The application's help file, set at start; F1 opens the topic of a window's help
    // context in it.
    void set_help_file(std::string path) { m_help_file = std::move(path); }
    const std::string& help_file() const { return m_help_file; }

    // Time: the wall clock and one-shot or repeating timers on it.
    virtual std::chrono::system_clock::time_point now() const = 0;
    virtual TimerId start_timer(int interval_ms, std::function<void()> tick) = 0;
    virtual void stop_timer(TimerId id) = 0;

    // The application quits once control returns to the event loop.
    virtual void terminate() = 0;
    virtual bool terminated() const = 0;

private:
    std::string m_help_file;
};

}  // namespace ui
