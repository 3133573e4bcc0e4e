/*
 * Plays the part of the user and the clock: message boxes, dialogs and modal forms are answered
 * from queues filled beforehand, and what was shown is recorded for later inspection. Answers must
 * be queued before the code that prompts runs; a prompt that needs one and finds none throws
 * UnexpectedPrompt instead of waiting. Time moves only through set_now() and advance(), and timers
 * tick only inside advance().
 */
#include "platform/ui/scripted_services.h"

#include "platform/forms/form.h"

#include <algorithm>
#include <utility>

namespace ui {

namespace {
std::string buttons_name(Buttons b)
{
    switch (b) {
    case Buttons::Ok: return "Ok";
    case Buttons::OkCancel: return "OkCancel";
    case Buttons::YesNo: return "YesNo";
    case Buttons::YesNoCancel: return "YesNoCancel";
    case Buttons::AbortRetryIgnore: return "AbortRetryIgnore";
    }
    return "?";
}
}  // namespace

ScriptedServices::ScriptedServices() : m_now(std::chrono::system_clock::now()) {}

ScriptedServices::~ScriptedServices() = default;

void ScriptedServices::answer_next(ModalResult answer) { m_answers.push_back(answer); }

void ScriptedServices::on_modal(std::string form_name, ModalScript script, bool repeat)
{
    // Scripts queue per form name, so their order matters only among those for the same form.
    m_modal_scripts[std::move(form_name)].push_back({std::move(script), repeat});
}

void ScriptedServices::close_modal_with(std::string form_name, ModalResult result, bool repeat)
{
    on_modal(std::move(form_name), [result](forms::Form&) { return result; }, repeat);
}

void ScriptedServices::answer_open(std::optional<std::string> path)
{
    // Single and multiple open dialogs draw from one queue, so their answers must be queued in the
    // order the dialogs appear. A cancelled dialog is an empty list.
    m_open_answers.push_back(path ? std::vector<std::string> { std::move(*path) } : std::vector<std::string> {});
}
void ScriptedServices::answer_open_files(std::vector<std::string> paths) { m_open_answers.push_back(std::move(paths)); }
void ScriptedServices::answer_save(std::optional<std::string> path) { m_save_answers.push_back(std::move(path)); }
void ScriptedServices::answer_input(std::optional<std::string> value) { m_input_answers.push_back(std::move(value)); }

bool ScriptedServices::script_done() const
{
    // Repeating scripts are never used up, so they do not count as left over. A form whose queue
    // has run empty may still have its key in the map, which is why the entries are examined and
    // not the map's size.
    bool scripts_left = std::any_of(m_modal_scripts.begin(), m_modal_scripts.end(), [](const auto& kv) {
        return std::any_of(kv.second.begin(), kv.second.end(), [](const ScriptEntry& e) { return !e.repeat; });
    });
    return m_answers.empty() && !scripts_left && m_open_answers.empty() && m_save_answers.empty() &&
           m_input_answers.empty();
}

const ScriptedServices::Message& ScriptedServices::last_message() const
{
    if (m_messages.empty()) throw std::logic_error("no message box was shown");
    return m_messages.back();
}

std::vector<std::string> ScriptedServices::message_texts() const
{
    std::vector<std::string> out;
    for (const auto& m : m_messages) out.push_back(m.text);
    return out;
}

std::vector<std::string> ScriptedServices::shown_forms() const
{
    std::vector<std::string> out;
    for (const auto& r : m_form_log)
        if (r.event == FormEvent::Show || r.event == FormEvent::ShowModal) out.push_back(r.name);
    return out;
}

std::vector<std::string> ScriptedServices::take_errors()
{
    // Taking the errors empties the list, so each is handed out once. clear_record() leaves them
    // alone.
    return std::exchange(m_errors, {});
}

void ScriptedServices::clear_record()
{
    // Clears only what was recorded: queued answers, scripts and running timers stay in force.
    m_messages.clear();
    m_form_log.clear();
    m_dialogs.clear();
    m_desktop.clear();
}

void ScriptedServices::make_active(forms::Form* form)
{
    if (m_active == form) return;
    forms::Form* old = m_active;
    // Switched before the old form hears of it, so code run by deactivate() already finds the new
    // form active.
    m_active = form;
    if (old) old->deactivate();
}

ModalResult ScriptedServices::show_modal(forms::Form& form)
{
    m_form_log.push_back({FormEvent::ShowModal, form.name()});
    forms::Form* previous = m_active;
    make_active(&form);
    m_modal_stack.push_back(&form);
    // Undoes the push on every way out, including a missing script or an exception from the script
    // itself. The form active before gets its activation back only if it is still visible and
    // something else became active meanwhile.
    struct Pop {
        ScriptedServices& s;
        forms::Form* previous;
        ~Pop()
        {
            s.m_modal_stack.pop_back();
            if (s.m_active != previous) {
                s.m_active = previous;
                if (previous && previous->visible()) previous->activate();
            }
        }
    } pop{*this, previous};

    auto it = m_modal_scripts.find(form.name());
    if (it == m_modal_scripts.end() || it->second.empty())
        throw UnexpectedPrompt("modal form " + form.name() + " (\"" + form.caption() + "\") shown with no script");
    // Copied and, unless repeating, removed before it runs, because the script may show the same
    // form again or queue more scripts. A repeating entry stays in front and answers every later
    // showing, so entries queued behind it are not reached.
    ScriptEntry entry = it->second.front();
    if (!entry.repeat) it->second.pop_front();

    ModalResult result = entry.script(form);
    // The script may have closed the form itself; then its return value is ignored and the form's
    // own result counts. For a form still open, None is turned into Cancel. One that remains
    // visible after that has refused to close.
    if (form.visible()) form.set_modal_result(result == ModalResult::None ? ModalResult::Cancel : result);
    if (form.visible()) throw UnexpectedPrompt("modal form " + form.name() + " refused to close");
    m_form_log.push_back({FormEvent::EndModal, form.name(), form.modal_result()});
    return form.modal_result();
}

void ScriptedServices::show(forms::Form& form)
{
    m_form_log.push_back({FormEvent::Show, form.name()});
    make_active(&form);
}

void ScriptedServices::hide(forms::Form& form)
{
    m_form_log.push_back({FormEvent::Hide, form.name()});
    // Activity falls back to the topmost modal form, or to none when that is the form being
    // hidden. With modal A open and B active, hiding B makes A active again; hiding A itself
    // leaves none, and show_modal() then restores the form from before.
    if (m_active == &form) m_active = m_modal_stack.empty() || m_modal_stack.back() == &form ? nullptr : m_modal_stack.back();
}

ModalResult ScriptedServices::message_box(const std::string& text, const std::string& caption, MessageKind kind,
                                          Buttons buttons)
{
    ModalResult answer = ModalResult::Ok;
    // A box with only an Ok button takes nothing from the queue. With Yes queued, an Ok box
    // followed by a YesNo box returns Ok and then Yes.
    if (buttons != Buttons::Ok) {
        if (m_answers.empty())
            throw UnexpectedPrompt("unscripted " + buttons_name(buttons) + " box: \"" + text + "\"");
        answer = m_answers.front();
        m_answers.pop_front();
    }
    m_messages.push_back({kind, caption, text, buttons, answer});
    return answer;
}

void ScriptedServices::show_exception(const std::exception& error) { m_errors.emplace_back(error.what()); }

std::optional<std::string> ScriptedServices::next_dialog_answer(std::deque<std::optional<std::string>>& queue,
                                                                const std::string& what)
{
    if (queue.empty()) throw UnexpectedPrompt("unscripted " + what);
    auto answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}

std::vector<std::string> ScriptedServices::next_open_answer(const FileDialog& dialog)
{
    if (m_open_answers.empty()) throw UnexpectedPrompt("unscripted open dialog \"" + dialog.title + "\"");
    auto answer = std::move(m_open_answers.front());
    m_open_answers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedServices::open_dialog(const FileDialog& dialog)
{
    const auto files = next_open_answer(dialog);
    // Checked after the answer has left the queue, so the refused list is not offered to the next
    // dialog.
    if (files.size() > 1) throw UnexpectedPrompt("several files for the open dialog \"" + dialog.title + "\" of one");
    std::optional<std::string> answer;
    if (!files.empty()) answer = files.front();
    m_dialogs.push_back({DialogKind::Open, dialog, {}, {}, {}, answer, files});
    return answer;
}

std::vector<std::string> ScriptedServices::open_files_dialog(const FileDialog& dialog)
{
    auto files = next_open_answer(dialog);
    std::optional<std::string> first;
    if (!files.empty()) first = files.front();
    m_dialogs.push_back({DialogKind::OpenFiles, dialog, {}, {}, {}, first, files});
    return files;
}

std::optional<std::string> ScriptedServices::save_dialog(const FileDialog& dialog)
{
    auto answer = next_dialog_answer(m_save_answers, "save dialog \"" + dialog.title + "\"");
    m_dialogs.push_back({DialogKind::Save, dialog, {}, {}, {}, answer, {}});
    return answer;
}

std::optional<std::string> ScriptedServices::input_box(const std::string& caption, const std::string& prompt,
                                                       const std::string& value)
{
    auto answer = next_dialog_answer(m_input_answers, "input box \"" + prompt + "\"");
    m_dialogs.push_back({DialogKind::Input, {}, caption, prompt, value, answer, {}});
    return answer;
}

void ScriptedServices::desktop(DesktopRequest request, const std::string& argument)
{
    m_desktop.push_back({request, argument});
}

void ScriptedServices::set_now(std::chrono::system_clock::time_point t)
{
    // Timers keep their remaining time when the clock is set.
    auto shift = t - m_now;
    // No timer ticks here, however far the clock jumps.
    for (auto& [id, timer] : m_timers) timer.due += shift;
    m_now = t;
}

void ScriptedServices::advance(std::chrono::milliseconds ms)
{
    const auto target = m_now + ms;
    // Each round searches afresh for the earliest timer due by the target, since a tick may have
    // added or removed some. With a 100 ms timer just started, advance(250) ticks at 100 and 200,
    // then leaves the clock at 250 with 50 ms to go.
    for (;;) {
        auto next = m_timers.end();
        for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
            if (it->second.due <= target && (next == m_timers.end() || it->second.due < next->second.due)) next = it;
        if (next == m_timers.end()) break;
        const std::uint64_t id = next->first;
        // The clock stands at the due time during the tick, so a timer started by the handler
        // counts from that moment and may itself fire before the target.
        m_now = next->second.due;
        // Rescheduled before the tick, because the handler may erase this entry and leave the
        // iterator invalid. Adding to the due time rather than to the target keeps the ticks
        // evenly spaced.
        next->second.due += std::chrono::milliseconds(next->second.interval_ms);
        // The tick may stop this timer or start others; copy the handler first.
        auto tick = next->second.tick;
        tick();
        (void)id;
    }
    m_now = target;
}

TimerId ScriptedServices::start_timer(int interval_ms, std::function<void()> tick)
{
    // Ids count up and are not reused, so stopping a timer twice cannot hit a newer one.
    const std::uint64_t id = m_next_timer++;
    m_timers[id] = {interval_ms, m_now + std::chrono::milliseconds(interval_ms), std::move(tick)};
    return TimerId{id};
}

void ScriptedServices::stop_timer(TimerId id) { m_timers.erase(id.value); }

}  // namespace ui
