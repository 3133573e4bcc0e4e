/*
 * Renumbers the current year's vouchers from 1 upward in date order. N103Click asks first, then
 * renumber works out which numbers change and applies the changes to the vouchers, the cheques and
 * the folders through in_both_books. The log entry and the closing message come only after
 * renumber has returned.
 */
#include "vouchers/SortBySDate_Unit.h"

#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "vouchers/DelS_Unit.h"
#include "vouchers/MaintenanceTexts.h"
#include "vouchers/VoucherNumbers.h"

SortBySDate::SortBySDate(Program& prog)
    : adoqBySDate(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
}

void SortBySDate::N103Click()
{
    auto& box = prog.services;
    if (box.message_box(maint_tx::kSortAsk, "", ui::MessageKind::Confirmation, ui::Buttons::YesNo)
        != ui::ModalResult::Yes)
        return;
    renumber();
    prog.frmPass.save_log_file(maint_tx::kSortLog, 0);
    box.message_box(maint_tx::kSortDone, "", ui::MessageKind::Information, ui::Buttons::Ok);
}

void SortBySDate::init_adoqBySDate()
{
    adoqBySDate.close();
    adoqBySDate.sql().clear();
    adoqBySDate.sql().add("select \"s#\" from \"hs\" where \"syear\" = :y");
    // Kind 1 sorts after all others whatever its date; the old number settles equal dates.
    adoqBySDate.sql().add("order by case when \"skind\" = 1 then 1 else 0 end, \"sdate\", \"s#\"");
    adoqBySDate.param("y") = prog.frmMain.strCurrentYear;
    adoqBySDate.open();
}

void SortBySDate::renumber()
{
    const std::string year = prog.frmMain.strCurrentYear;
    vouchers::NumberChanges changes;
    std::int64_t count = 0;
    auto plan = [&] {
        // The plan is made once in each of the first two steps, so the earlier list must go or its
        // pairs would be doubled.
        changes.clear();
        init_adoqBySDate();
        std::int64_t position = 0;
        for (adoqBySDate.first(); !adoqBySDate.eof(); adoqBySDate.next()) {
            const std::int64_t was = adoqBySDate.field(0).as_integer();
            // Only numbers that differ are recorded. The order 1, 4, 2 gives 4 to 2 and 2 to 3,
            // with a count of 3.
            if (was != ++position) changes.emplace_back(was, position);
        }
        adoqBySDate.close();
        count = position;
    };
    prog.frmDelS.in_both_books(
        [&](db::Connection& c) {
            plan();
            // Lines left under a number no header holds would join the voucher that takes
            // the number: they move off it first, as a working key does.
            db::Query stray(c);
            stray.sql().add("select distinct b.\"s#\" from \"bs\" b where b.\"syear\" = :y and b.\"s#\" between 1 and :n");
            stray.sql().add("and not exists (select 1 from \"hs\" h where h.\"syear\" = :y and h.\"s#\" = b.\"s#\")");
            stray.param("y") = year;
            stray.param("n") = count;
            stray.open();
            // The numbers are gathered and the query closed before any line is moved, so the moves
            // do not alter rows still being read.
            std::vector<std::int64_t> numbers;
            for (stray.first(); !stray.eof(); stray.next()) numbers.push_back(stray.field(0).as_integer());
            stray.close();
            for (const auto n : numbers) vouchers::move_key_off(c, year, n);
            vouchers::renumber_vouchers(c, year, changes);
        },
        [&](db::Connection& cheques) {
            plan();
            vouchers::renumber(cheques, "sno", year, changes, false);
        },
        [&](vouchers::FolderMoves& folders) { folders.renumber(changes); });
}
