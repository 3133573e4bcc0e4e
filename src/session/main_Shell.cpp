#include "session/main_Unit.h"

#include "platform/db/connection.h"
#include "platform/os/paths.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/pass_Unit.h"
#include "session/ShamsiDate.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <exception>

namespace {

const char* const kBackupPrompt = "آيا مايل به تهيه نسخه پشتيبان از اطلاعات هستيد";
const char* const kHideTip = "ولموران";
// Where the support command sends the user unless Setting.ini names another page.
const char* const kSupportPage = "http://www.quenfor.com/support";

std::string clock_text(std::chrono::system_clock::time_point now)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local {};
    localtime_r(&seconds, &local);
    char text[16];
    std::strftime(text, sizeof text, "%I:%M:%S %p", &local);
    return text;
}

}  // namespace

void TfrmMain::wire_shell_events()
{
    set_key_preview(true);
    on_key_down = [this](forms::KeyEvent& e) { FormKeyDown(e); };
    on_close_query = [this](bool& can_close) { FormCloseQuery(can_close); };
    on_close = [this](forms::CloseAction& action) { FormClose(action); };
    on_resize = [this] { FormResize(); };
    on_destroy = [this] { HideTrayIcon.set_visible(false); };
    Timer1.set_interval(1000);
    Timer1.on_timer = [this] { Timer1Timer(); };
    HideTrayIcon.set_popup_menu(&PopupMenu2);
    HideTrayIcon.on_dbl_click = [this] { restore_from_tray(); };
    CoolTrayIcon.set_hint("سیستم مکانیزه حسابداری ولموران");
    // A small grey arrow that hides the window into the tray (the downwards arrow that the
    // symbol font drew, as the character every font here has).
    lblArrow.set_caption("\u2B07");
    lblArrow.set_font_color(forms::clGray);
    lblArrow.on_click = [this] { hide_to_tray(); };
    FormResize();
}

// The arrow that hides the window above the ribbon on the right, each ribbon group's buttons
// in columns of three, the status bar along the bottom.
void TfrmMain::lay_out()
{
    using A = forms::Arrangement;
    constexpr std::size_t kButtonsPerColumn = 3;
    for (const auto& page : m_ribbon_pages) {
        std::vector<A> groups;
        for (const auto& group : m_ribbon_groups) {
            if (&group->parent() != page.get()) continue;
            std::vector<A> columns;
            const auto& buttons = group->children();
            for (std::size_t first = 0; first < buttons.size(); first += kButtonsPerColumn) {
                std::vector<A> column;
                for (std::size_t i = first; i < std::min(buttons.size(), first + kButtonsPerColumn); ++i)
                    column.emplace_back(*buttons[i]);
                column.push_back(A::stretch());
                columns.push_back(A::column(std::move(column)));
            }
            group->set_arrangement(A::row(std::move(columns)));
            groups.emplace_back(*group);
        }
        groups.push_back(A::stretch());
        page->set_arrangement(A::row(std::move(groups)));
    }
    set_arrangement(A::column({ A::row({ lblArrow, A::stretch() }), dxRibbon1, A::stretch(), StatusBar1 }));
}

void TfrmMain::FormResize()
{
    lblArrow.set_left(dxRibbon1.width() - 84);
    lblArrow.set_top(9);
}

void TfrmMain::Timer1Timer()
{
    const auto now = services().now();
    StatusBar1.set_panel_text(1, clock_text(now));
    const std::string today = MiladyToShamsi(date_value(now));
    StatusBar1.set_panel_text(0, four_digit_year(today.substr(0, 2)) + today.substr(2));
}

void TfrmMain::FormKeyDown(forms::KeyEvent& e)
{
    if (e.shift == forms::Shift { false, true, false } && e.key == forms::Key::L) {
        services().desktop(ui::DesktopRequest::KeyboardLayout, "next");
        e.clear();
    } else if (e.shift == forms::Shift { false, true, false } && e.key == forms::Key::B) {
        if (N79.visible())
            start_phone_book();
        e.clear();
    } else if (e.shift.none() && e.key == forms::Key::F1) {
        open_help("100");
        e.clear();
    }
}

void TfrmMain::close_request()
{
    close();
}

void TfrmMain::FormCloseQuery(bool& can_close)
{
    // Exit and the hiding icon's exit close without asking; a run that is ending asks nothing.
    if (m_close_directly || services().terminated())
        return;
    myIniFile.write_string("Setting", "title", RepTitle);
    const ui::ModalResult answer =
        services().message_box(kBackupPrompt, "", ui::MessageKind::Confirmation, ui::Buttons::YesNoCancel);
    if (answer == ui::ModalResult::Yes) {
        // The close goes on whatever the backup came to; a failure is still shown.
        try {
            N19.click();
        } catch (const std::exception& error) {
            services().show_exception(error);
        }
    } else if (answer != ui::ModalResult::No) {
        can_close = false;
    }
}

void TfrmMain::FormClose(forms::CloseAction& action)
{
    m_close_directly = false;
    if (services().terminated())
        return;
    myIniFile.write_string("Setting", "title", RepTitle);
    // A failure on the way out is shown, and the program still ends.
    try {
        rebuild_level1_placeholder();
    } catch (const std::exception& error) {
        services().show_exception(error);
    }
    // The exit backup reports its own failure and never stops the closing.
    backup_on_exit();
    services().terminate();
}

void TfrmMain::rebuild_level1_placeholder()
{
    db::Transaction transaction(prog.dmHoruf.ADOConnection);
    exec(adoqTemp, "delete from \"Tafsil\" where \"T#\" = 0");
    exec(adoqTemp, "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (0, ' ', ' ', 1, 0)");
    transaction.commit();
}

void TfrmMain::hide_to_tray()
{
    HideTrayIcon.set_visible(true);
    // Minimised stands for hidden: the window keeps its modal run while it is out of sight.
    set_window_state(forms::WindowState::Minimized);
}

void TfrmMain::CreateTrayIcon(const std::string& version)
{
    HideTrayIcon.set_hint(kHideTip + version);
}

std::string TfrmMain::help_file() const
{
    return (os::resolve_path(prog.frmPass.strDrive, "Zoda_vusk/Help/Source") / "Zoda_vusk.hlp").string();
}

void TfrmMain::open_help(const std::string& topic)
{
    const std::string file = help_file();
    services().desktop(ui::DesktopRequest::Help, topic.empty() ? file : file + "#" + topic);
}

void TfrmMain::start_phone_book()
{
    services().desktop(ui::DesktopRequest::RunProgram,
                       (os::resolve_path(prog.frmPass.strDrive, "Phonebook_vusk/source") / "phonebook_vusk").string());
}

void TfrmMain::log_out_and_switch_user()
{
    prog.frmPass.release_instance_mark();
    services().desktop(ui::DesktopRequest::RunProgram, prog.program_path.string());
    services().terminate();
}

void TfrmMain::open_support_page()
{
    services().desktop(ui::DesktopRequest::WebPage,
                       prog.frmPass.myIniFile1.read_string("Setting", "support", kSupportPage));
    hide_to_tray();
}
