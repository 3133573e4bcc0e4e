/*
 * Runs the review grid for the sub-detail accounts below a chosen general, subsidiary and level-1
 * detail account. Typed codes are confirmed with Enter from box to box: a found code fills in its
 * name and leads on, an unknown one keeps the focus where it is. When opened from the detail grid,
 * the boxes and lists are filled by that grid beforehand.
 */
#include "reports/RvTRTafsil_Unit.h"

#include "reports/LedgerFamily.h"
#include "reports/ReportFamilyTexts.h"
#include "reports/ReviewTexts.h"
#include "program/Program.h"
#include "session/Text.h"

TfrmRvTRTafsil::TfrmRvTRTafsil(Program& prog)
    : ReviewGrid(prog, "frmRvTRTafsil",
                 { report_texts::kRvTitleRiz, report_texts::kRvWithZeroRiz, report_texts::kRvRizCode, report_texts::kRvRizName },
                 level_reports::detail_level(2, "J#"))
{
    use_account_boxes(3);
    kol_found = [this] {
        init_MComboes(cmbKno.text());
        cmbMno.set_focus();
    };
    cmbMno.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key == forms::Key::Enter) {
            e.clear();
            // The row carries the account's name first and its detail account mark second. The
            // mark decides the way on: with detail accounts the lists are filled and cmbTno is
            // next, without them the lists are emptied and the run button is next.
            const auto row = moein_row(cmbKno.text(), cmbMno.text());
            cmbMname.set_text(row ? row->first : "");
            if (!row) {
                ledger_family::focus_selected(cmbMno);
                clear_TComboes();
            } else if (row->second == report_texts::kHas) {
                init_TComboes();
                ledger_family::focus_selected(cmbTno);
            } else {
                clear_TComboes();
                btnShow.set_focus();
            }
        }
        // Any key here makes the chosen detail account stale.
        ledger_family::clear_texts({ &cmbTno, &cmbTname });
    };
    cmbTno.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key != forms::Key::Enter)
            return;
        std::optional<std::string> name;
        // The text is checked for digits first because it is converted to an integer for the
        // parameter.
        if (text::all_digits(cmbTno.text())) {
            adoqTemp.close();
            adoqTemp.sql().clear();
            // The conditions match those of init_TComboes, so a typed code is accepted on the same
            // terms as a listed one.
            adoqTemp.sql().add("select \"TName\" from \"Tafsil\" where \"tl\" = 1 and \"T#\" <> 0 and \"T#\" = :t");
            adoqTemp.param("t") = db::to_int64(db::Value(cmbTno.text()));
            adoqTemp.open();
            if (!adoqTemp.is_empty())
                name = adoqTemp.field(0).as_string();
        }
        if (name) {
            cmbTname.set_text(*name);
            btnShowClick();
        } else {
            cmbTname.set_text("");
            ledger_family::focus_selected(cmbTno);
        }
    };
    // Codes and names sit at the same index in the two lists, so picking in one selects its
    // partner in the other.
    cmbTno.on_select = [this] { cmbTname.set_item_index(cmbTno.item_index()); };
    cmbTname.on_select = [this] { cmbTno.set_item_index(cmbTname.item_index()); };
    print = [this] { print_detail_trial_balance(true); };
}

void TfrmRvTRTafsil::init_TComboes()
{
    clear_TComboes();
    ledger_family::fill_lists(adoqTemp, "select \"T#\", \"TName\" from \"Tafsil\" where \"tl\" = 1 and \"T#\" <> 0", {},
                              { &cmbTno }, { &cmbTname });
}

void TfrmRvTRTafsil::clear_TComboes()
{
    ledger_family::clear(cmbTno);
    ledger_family::clear(cmbTname);
}
