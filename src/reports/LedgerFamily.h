#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "reports/FilterPanel.h"
#include "reports/LevelReports.h"
#include "reports/ReportFilter.h"

#include <functional>
#include <string>
#include <vector>

class Program;

// What the lower ledger windows share: their filter's keys and lifecycle, and pairs of a
// code box and a name box whose lists hold the same accounts at the same indexes.
namespace ledger_family {

// How one box of a pair answers Enter, leaving and a pick from its list. Every slot may
// be empty.
struct BoxRules {
    std::function<void()> empty_enter{}; // Enter in an empty box
    std::function<void()> found{};       // after the partner was set from the box's text
    std::function<void()> next{};        // then, on Enter only: where the focus goes
    std::function<void()> missed{};      // after the partner was emptied
    std::function<void()> picked{};      // after a pick set the partner
    bool leave = true;                   // leaving looks the text up
    bool leave_runs_found = true;        // ... and on a match runs found
    bool leave_runs_missed = true;       // ... and on a miss runs missed
};

// Wires a pair: digits only in the code box, Arabic yeh and kaf in the name box, and each
// box's rules. While Enter is handled the leave lookup waits (in_enter), so one keystroke
// makes one lookup.
void wire_pair(forms::ComboBox& code, forms::ComboBox& name, BoxRules code_rules, BoxRules name_rules, bool& in_enter);

// The general and subsidiary pairs of the detail ledgers: a general account found loads
// the subsidiary lists (a miss clears them) and moves on to the subsidiary code; a
// subsidiary account found loads the detail lists and moves on to the first detail box;
// Enter in an empty subsidiary name runs the ledger; leaving a subsidiary box only sets
// its partner.
void wire_general_and_subsidiary(forms::ComboBox& cmbKno, forms::ComboBox& cmbKname, forms::ComboBox& cmbMno,
                                 forms::ComboBox& cmbMname, forms::Edit& first_detail, std::function<void()> moein_lists,
                                 std::function<void()> tafsil_lists, std::function<void()> run, bool& in_enter);

// The picks of a chain of general, subsidiary and detail pairs: a pick sets its partner at
// the same index; a general account picked loads the subsidiary lists (moein_lists, which
// empties the subsidiary boxes), and a general or subsidiary pick empties the detail texts.
void wire_chain_picks(forms::ComboBox& cmbKno, forms::ComboBox& cmbKname, forms::ComboBox& cmbMno,
                      forms::ComboBox& cmbMname, forms::ComboBox& cmbTno, forms::ComboBox& cmbTname,
                      std::function<void()> moein_lists);

// The partner gets the entry at the index the box's text has in its own list (case
// ignored), or is emptied; true on a match.
bool set_partner(const forms::ComboBox& box, forms::ComboBox& partner);
void clear(forms::ComboBox& box);   // text and list
void clear_texts(const std::vector<forms::ComboBox*>& boxes);
void focus_selected(forms::Edit& box);
// The first range box of the chosen tab.
void focus_range(const FilterBoxes& f);

// Runs the statement and fills the lists from its first two columns, the code into every
// code box and the name into every name box, after emptying the lists; texts stay.
void fill_lists(db::Query& q, const std::string& sql, const report_filter::Bindings& values,
                const std::vector<forms::ComboBox*>& codes, const std::vector<forms::ComboBox*>& names);
// Every general account ordered by name.
void general_lists(db::Query& q, forms::ComboBox& code, forms::ComboBox& name);
// The subsidiary accounts of a general account ordered by name, inactive ones included.
void subsidiary_lists(db::Query& q, const std::string& kol, const std::vector<forms::ComboBox*>& codes,
                      const std::vector<forms::ComboBox*>& names);
// The active level-1 detail accounts the subsidiary account accepts through its groups.
void allowed_detail_lists(db::Query& q, const std::string& kol, const std::string& moein,
                          const std::vector<forms::ComboBox*>& codes, const std::vector<forms::ComboBox*>& names);

// The bound of a ledger's account column from its two boxes (codes already checked as
// digits): a range of one code is asked as that code, so that the ledger index reaches
// the account's lines of the year directly.
level_reports::AccountBound account_range(const std::string& column, const std::string& from, const std::string& to);

// One check of a run: when it fails, its warning and the box that gets the focus.
struct Check {
    bool ok;
    const char* warning;
    forms::Edit& focus;
};
// The range of the chosen tab first, then each check in order; the first failure is
// warned and its box focused. True when all pass.
bool checks_pass(forms::Form& window, const FilterBoxes& f, std::initializer_list<Check> checks);

// The filter's keys: Enter walks the range boxes and runs at the last one, walks the year
// boxes on to the range (selecting the text there), and a tab change returns to the first
// account box; the year radios enable the year boxes.
void wire_filter(const FilterBoxes& f, forms::Edit& first_account, std::function<void()> run);
void enable_year_range(const FilterBoxes& f, int flag);
// At creation: the current year, the year boxes disabled.
void created(const FilterBoxes& f);
// Becoming visible: the voucher range 1 to the year's largest number, both states, the
// focus on the first account box.
void shown(const FilterBoxes& f, db::Query& q, const std::string& current_year, forms::Edit& first_account);

// A lower ledger's window: the way back up, the filter, the general and subsidiary pairs
// and the run button, named alike in the three. Each window adds the boxes of its own
// level and its own Escape buttons.
class LowerLedger : public forms::Form, public FilterPanel {
public:
    forms::Button BitBtn1 { *this, "BitBtn1" };
    forms::ComboBox cmbKno { *this, "cmbKno" };
    forms::ComboBox cmbKname { *this, "cmbKname" };
    forms::ComboBox cmbMno { *this, "cmbMno" };
    forms::ComboBox cmbMname { *this, "cmbMname" };
    forms::Button btnShow { *this, "btnShow" };
    forms::Button Exitt { *this, "Exitt" };
    // The captions beside the account boxes.
    forms::Label lblKno { *this, "lblKno" };
    forms::Label lblMno { *this, "lblMno" };

    db::Query adoqTemp;

    void FormCreate();
    // The general lists reloaded under the account already typed.
    virtual void FormShow();
    void FormActivate();
    virtual void FormClose(forms::CloseAction& action) = 0;
    virtual void btnShowClick() = 0;
    virtual void BitBtn1Click() = 0;

protected:
    LowerLedger(Program& prog, const char* name, const char* back_caption);

    // The window's own boxes follow the subsidiary pair and its Escape buttons follow
    // Exitt, in the tab order as on screen; those buttons close the window, out of sight.
    void own_controls(std::initializer_list<forms::Control*> boxes, std::initializer_list<forms::Button*> closes);
    // The way back over the filter, the accounts under it (each code beside its name),
    // the run button along the bottom.
    void arrange(const char* kol_caption, const char* moein_caption, std::vector<forms::Arrangement::Field> own_rows);

    bool m_in_enter = false;   // the leave lookup waits while Enter does its own
    Program& prog;

private:
    std::vector<forms::Button*> m_closes;
};

}  // namespace ledger_family
