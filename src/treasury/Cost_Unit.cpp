/*
 * Keeps a list of named headings in the table cost, each stored with four numeric account codes.
 * Showing the window fills the first code list, clears the name and loads the headings; clicking a
 * heading copies it back into the boxes. Save inserts and never updates, and delete goes by the
 * name in the text box, not by the grid's current row. Two databases are in play: headings are
 * read and written through adocTirbel, while account names are looked up through ADOConnection.
 */
#include "treasury/Cost_Unit.h"

#include "accounts/Chart.h"
#include "accounts/ChartEditors.h"
#include "accounts/TitledRows.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "treasury/TreasuryTexts.h"

namespace ce = chart_editors;
namespace tx = treasury_texts;

namespace {

constexpr int cost_length = 150;

// A code with no account in the chart gives an empty name, so a heading whose account cannot be
// found still loads with its codes.
std::string name_of(const std::optional<chart::Account>& account)
{
    return account ? account->name : std::string();
}

}  // namespace

// m_selectors is declared last in the class, so the combo boxes and adoqTemp it receives are
// already constructed. Its callback clicks btnSave, which takes the same path as the user's own
// click.
TfrmCost::TfrmCost(Program& prog)
    : forms::Form(prog.services, "frmCost")
    , adoqCost(prog.dmHoruf.adocTirbel)
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
    , m_selectors({ cmbKNo, cmbKName, cmbMNo, cmbMName, cmbTafsil, cmbTafsilName, cmbRizTafsil, cmbRizTafsilname },
                  adoqTemp, AccountSelectors::Variant::Cost, [this] { btnSave.click(); })
{
    set_caption(tx::costCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    lblTitle.set_caption(tx::costCaption);
    lblCost.set_caption(tx::lblCost);
    lblKol.set_caption(tx::lblKol);
    lblMoein.set_caption(tx::lblMoein);
    lblTafsil.set_caption(tx::lblTafsil);
    lblRizTafsil.set_caption(tx::lblRizTafsil);
    txtCost.set_max_length(cost_length);
    for (auto* code : { &cmbKNo, &cmbMNo, &cmbTafsil, &cmbRizTafsil }) code->set_max_length(ce::int_code_digits);
    btnSave.set_hint(tx::saveHint);
    btnSave.set_caption(tx::saveHint);
    btnNew.set_hint(tx::newHint);
    btnNew.set_caption(tx::newHint);
    btnDel.set_hint(tx::delHint);
    btnDel.set_caption(tx::delHint);
    btnExit.set_hint(tx::exitHint);
    btnExit.set_caption(tx::exitHint);
    btnExit.set_cancel(true);
    DBGrid1.set_read_only(true);
    DBGrid1.set_data_source(&adoqCost);
    DBGrid1.add_column("cost", tx::costCol, 250);
    lay_out();
    wire_events();
}

void TfrmCost::wire_events()
{
    on_show = [this] { FormShow(); };
    btnSave.on_click = [this] { btnSaveClick(); };
    btnNew.on_click = [this] { btnNewClick(); };
    btnDel.on_click = [this] { btnDelClick(); };
    btnExit.on_click = [this] { close(); };
    txtCost.on_key_press = [this](forms::KeyPressEvent& e) {
        // Return is swallowed before the test for an empty name, so on an empty box it does
        // nothing; otherwise it moves to the first code box and opens its list.
        if (e.ch != "\r") return;
        e.clear();
        if (txtCost.text().empty()) return;
        cmbKNo.set_focus();
        cmbKNo.drop_down();
    };
    DBGrid1.on_cell_click = [this](forms::GridColumn*) { DBGrid1CellClick(); };
    // Enter loads the current row just as a click does; clearing the event keeps the grid from
    // handling the key as well.
    DBGrid1.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key != forms::Key::Enter) return;
        e.clear();
        DBGrid1CellClick();
    };
}

void TfrmCost::load_list()
{
    adoqCost.close();
    adoqCost.sql().clear();
    adoqCost.sql().add("select * from \"cost\" order by \"cost\"");
    adoqCost.open();
}

void TfrmCost::clear_name()
{
    txtCost.set_text({});
    // The box may not be able to take the focus yet, for example while the window is being shown;
    // it is then made the active control instead.
    if (txtCost.can_focus()) txtCost.set_focus();
    else set_active_control(&txtCost);
}

void TfrmCost::FormShow()
{
    m_selectors.init_cmbKNo();
    clear_name();
    load_list();
}

void TfrmCost::btnSaveClick()
{
    auto refuse = [this](const char* text, forms::Control& box) {
        ce::warn(*this, text);
        box.set_focus();
    };
    const std::string name = txtCost.text();
    if (ce::trim(name).empty()) return refuse(tx::needCostName, txtCost);
    auto& suite = prog.dmHoruf.adocTirbel;
    // Delete finds headings by name alone, so two headings of one name could not be told apart
    // there. A duplicate is therefore refused before anything is written.
    if (ce::exists_titled(suite, "select \"cost\" from \"cost\"", {}, 0, name)) {
        ce::error(*this, tx::costExists);
        return;
    }
    // Every level is stored, as a number.
    const std::pair<forms::ComboBox*, const char*> codes[] = {
        { &cmbKNo, tx::badKol }, { &cmbMNo, tx::badMoein }, { &cmbTafsil, tx::badTafsil }, { &cmbRizTafsil, tx::badRizTafsil }
    };
    // The boxes are checked from the first level down, and the first bad one ends the save with
    // its own message and the focus. The insert is reached only when all four have passed.
    for (const auto& [box, refusal] : codes) {
        const std::string code = ce::trim(box->text());
        if (!ce::all_digits(code) || code.size() > static_cast<std::size_t>(ce::int_code_digits))
            return refuse(refusal, *box);
    }
    ce::check_title(name, cost_length);
    ce::exec(suite,
             "insert into \"cost\" (\"cost\", \"kol\", \"moein\", \"t#1\", \"t#2\") values (:n, :k, :m, :t1, :t2)",
             { { "n", name },
               { "k", ce::lookup_code(cmbKNo.text()) },
               { "m", ce::lookup_code(cmbMNo.text()) },
               { "t1", ce::lookup_code(cmbTafsil.text()) },
               { "t2", ce::lookup_code(cmbRizTafsil.text()) } });
    clear_name();
    // Besides emptying the code boxes, this reloads the grid, which is how the new heading appears
    // in it.
    btnNewClick();
}

void TfrmCost::btnNewClick()
{
    txtCost.set_text({});
    for (auto* box : { &cmbKNo, &cmbKName, &cmbMNo, &cmbMName, &cmbTafsil, &cmbTafsilName, &cmbRizTafsil, &cmbRizTafsilname })
        box->set_text({});
    load_list();
}

void TfrmCost::btnDelClick()
{
    // The name in txtCost decides what is deleted. Clicking a heading puts its name there, but a
    // name typed by hand works too, and one that matches nothing deletes nothing.
    if (!ce::ask(*this, tx::askDeleteCost)) return;
    auto& suite = prog.dmHoruf.adocTirbel;
    // The name as stored, whichever keyboard typed it.
    for (const auto& row : ce::rows_titled(suite, "select \"cost\" from \"cost\"", {}, 0, txtCost.text()))
        ce::exec(suite, "delete from \"cost\" where \"cost\" = :n", { { "n", row[0] } });
    clear_name();
    load_list();
}

void TfrmCost::DBGrid1CellClick()
{
    if (!adoqCost.active() || adoqCost.is_empty()) return;
    auto& chart_db = prog.dmHoruf.ADOConnection;
    auto text = [this](const char* field) { return adoqCost.field(field).as_string(); };
    const std::string kol = text("kol");
    const std::string moein = text("moein");
    const std::string tafsil = text("t#1");
    const std::string riz = text("t#2");
    txtCost.set_text(text("cost"));
    cmbKNo.set_text(kol);
    cmbKName.set_text(name_of(chart::find_kol(chart_db, kol)));
    cmbMNo.set_text(moein);
    // A code of this level is looked up together with the code above it, because the pair
    // identifies the account.
    cmbMName.set_text(name_of(chart::find_moein(chart_db, kol, moein)));
    cmbTafsil.set_text(tafsil);
    // One lookup serves the last two levels, and its final argument tells them apart: 1 for t#1
    // and 2 for t#2. Swapping them would look a code up at the wrong level.
    cmbTafsilName.set_text(name_of(chart::find_tafsil(chart_db, tafsil, 1)));
    cmbRizTafsil.set_text(riz);
    cmbRizTafsilname.set_text(name_of(chart::find_tafsil(chart_db, riz, 2)));
}

// The title over the heading's name, the four levels of its account with code and name
// side by side, the commands, and the headings under them.
void TfrmCost::lay_out()
{
    using A = forms::Arrangement;
    DBGrid1.set_width(300);
    set_arrangement(A::column({
        lblTitle,
        A::fields({ { lblCost, A::fill(txtCost) } }),
        A::fields({ { lblKol, A::row({ cmbKNo, A::fill(cmbKName) }) },
                    { lblMoein, A::row({ cmbMNo, A::fill(cmbMName) }) },
                    { lblTafsil, A::row({ cmbTafsil, A::fill(cmbTafsilName) }) },
                    { lblRizTafsil, A::row({ cmbRizTafsil, A::fill(cmbRizTafsilname) }) } }),
        A::buttons({ btnSave, btnNew, btnDel, btnExit }),
        A::fill(DBGrid1),
    }));
}
