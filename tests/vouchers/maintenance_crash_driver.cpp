// The program at work on one installation until it is killed: it starts as the program
// does, then moves vouchers and renumbers the year by date, one command after another,
// as a bookkeeper would. It says "ready" once started and "done" after each command, so
// that the test can choose the moment of the kill.
//
//   maintenance_crash_driver <program path> <seed>

#include "platform/forms/edit.h"
#include "platform/forms/form.h"
#include "platform/ui/scripted_services.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "vouchers/ChangeSno_Unit.h"
#include "vouchers/VoucherNumbers.h"

#include <iostream>
#include <random>
#include <string>

namespace {

// An error box, or a command that reports its own failure or leaves files behind.
bool failed(const ui::ScriptedServices& services)
{
    if (!services.errors().empty()) return true;
    for (const auto& m : services.messages())
        if (m.kind == ui::MessageKind::Error || m.kind == ui::MessageKind::Warning) return true;
    return false;
}

int fail(const ui::ScriptedServices& services, const char* when)
{
    std::cerr << when << ":";
    for (const auto& e : services.errors()) std::cerr << " " << e;
    for (const auto& m : services.messages()) std::cerr << " " << m.text;
    std::cerr << std::endl;
    return 2;
}

void type_into(forms::Form& f, forms::Edit& box, const std::string& text)
{
    box.set_focus();
    box.select_all();
    f.type_text(text);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: maintenance_crash_driver <program path> <seed>" << std::endl;
        return 1;
    }
    ui::ScriptedServices services;
    Program prog(services, argv[1]);
    prog.start();
    if (failed(services) || services.terminated()) return fail(services, "start");
    std::cout << "ready" << std::endl;

    std::mt19937 pick(static_cast<std::mt19937::result_type>(std::stoul(argv[2])));
    for (;;) {
        services.clear_record();
        const std::int64_t last = vouchers::last_saved_number(prog.dmHoruf.ADOConnection, prog.frmMain.strCurrentYear);
        if (pick() % 5 < 3) {
            const auto from = std::to_string(1 + pick() % last);
            const auto until = std::to_string(1 + pick() % (last + 1));
            services.on_modal("frmChangeSno", [&](forms::Form& f) {
                type_into(f, prog.frmChangeSno.txtFrom, from);
                type_into(f, prog.frmChangeSno.txtUntil, until);
                prog.frmChangeSno.btnDo.user_click();
                return ui::ModalResult::Cancel;
            });
            prog.frmMain.N12.click();
        } else {
            services.answer_next(ui::ModalResult::Yes);
            prog.frmMain.N103.click();
        }
        if (failed(services)) return fail(services, "command");
        std::cout << "done" << std::endl;
    }
}
