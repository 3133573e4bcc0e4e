#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <functional>
#include <string>

// The chart account a treasury record is bound to, chosen through four pairs of code and
// name boxes (general, subsidiary, detail, sub-detail) whose lists run in parallel: each
// level lists only what the level above allows. The boxes belong to the window; this
// binds their behaviour and reads the chart through the window's query.
class AccountSelectors final {
public:
    // Where the two windows that bind accounts differ.
    enum class Variant {
        // Bank accounts: a subsidiary choice reloads the detail lists, a subsidiary code
        // that is not found empties them.
        Bank,
        // Cost headings: the subsidiary boxes only fill each other; Enter on a known
        // subsidiary name goes on to the detail level.
        Cost,
    };

    struct Boxes {
        forms::ComboBox& cmbKNo;
        forms::ComboBox& cmbKName;
        forms::ComboBox& cmbMNo;
        forms::ComboBox& cmbMName;
        forms::ComboBox& cmbTafsil;
        forms::ComboBox& cmbTafsilName;
        forms::ComboBox& cmbRizTafsil;
        forms::ComboBox& cmbRizTafsilname;
    };

    // `done` runs where the choice is complete (the last level chosen, or Enter on an
    // empty subsidiary name): the bank window moves on to its description, the cost
    // window saves.
    AccountSelectors(Boxes boxes, db::Query& chart, Variant variant, std::function<void()> done);
    AccountSelectors(const AccountSelectors&) = delete;
    AccountSelectors& operator=(const AccountSelectors&) = delete;

    // The list loaders, each reading the boxes of the level above.
    void init_cmbKNo();
    void init_cmbMNo();
    void init_cmbTafsil();
    void init_cmbRizTafsil();

    // A stored binding shown in the boxes; an empty general code shows none.
    void show_binding(const std::string& kol, const std::string& moein, const std::string& tafsil,
                      const std::string& tname, const std::string& riz, const std::string& rname);
    // Every box emptied, and the detail lists; the general and subsidiary lists stay.
    void clear_binding();
    // The first code box whose account the chart does not take where the levels above put
    // it, as voucher entry would refuse it in a line; nothing when the binding holds.
    forms::ComboBox* refused_code() const;

private:
    enum class Level { Kol, Moein, Tafsil, Riz };
    struct Pair {
        forms::ComboBox& code;
        forms::ComboBox& name;
        Level level;
    };

    void wire(const Pair& pair);
    void wire_box(forms::ComboBox& box, forms::ComboBox& partner, const Pair& pair);
    void detached(forms::ComboBox& box, const std::function<void()>& fn);
    void chosen(forms::ComboBox& box, const Pair& pair);
    void left(forms::ComboBox& box, forms::ComboBox& partner, const Pair& pair);
    void entered(forms::ComboBox& box, forms::ComboBox& partner, const Pair& pair);
    // The lists one level down, loaded for a choice at `level`.
    void load_below(Level level);
    void empty_below(Level level);
    static void empty(forms::ComboBox& box);
    void fill(forms::ComboBox& code, forms::ComboBox& name);
    void focus(forms::ComboBox& box);

    Boxes m_boxes;
    Pair m_kol;
    Pair m_moein;
    Pair m_tafsil;
    Pair m_riz;
    db::Query& m_chart;
    Variant m_variant;
    std::function<void()> m_done;
    // The box whose handler is running: the focus moves it makes are not a leave of it.
    forms::ComboBox* m_detached = nullptr;
};
