/*
 * Keeps the rows of the groups table: a code, a title and a kind from 0 to 2. The query adoqGrp
 * feeds the grid and both combo boxes, and load_lists refills them together in title order, so a
 * position in either box is also a row number in the query. The selection handlers rely on that
 * match. Saving and deleting go by the code in the box, not by the grid's current row, and run
 * their own statements on the connection. Both then reload the lists and empty the boxes.
 */
#include "accounts/Grp_Unit.h"

#include "accounts/Chart.h"
#include "accounts/ChartTexts.h"
#include "accounts/GroupEditors.h"
#include "accounts/PickLists.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/pass_Unit.h"

namespace ce = chart_editors;
namespace tx = chart_texts;

namespace {
constexpr std::int64_t kGroupCodeMax = 255;   // the column is a tinyint
}

TfrmGrp::TfrmGrp(Program& prog)
    : forms::Form(prog.services, "frmGrp")
    , adoqGrp(prog.dmHoruf.ADOConnection)
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(tx::grpCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    Label1.set_caption(tx::grpCodeLabel);
    // Three digits are enough for 255 but also let 256 to 999 be typed, so saving passes
    // kGroupCodeMax to the code check as well.
    cmbNo.set_max_length(3);
    Label2.set_caption(tx::grpNameLabel);
    cmbNmame.set_max_length(ce::title_length);
    GroupBox1.set_caption(tx::grpKindBox);
    rbTaraznameh.set_caption(tx::kindTaraz);
    rbSood.set_caption(tx::kindSood);
    rbEntezamy.set_caption(tx::kindEntezamy);
    // Rows change through the boxes and Save, which check and log them, so the grid takes no
    // typing.
    DBGrid1.set_read_only(true);
    DBGrid1.set_data_source(&adoqGrp);
    DBGrid1.add_column("g#", tx::grpCodeLabel, 80);
    DBGrid1.add_column("gname", tx::grpNameLabel, 300);
    DBGrid1.add_column("gtype").set_visible(false);
    group_editors::set_up(*this, commands(), { tx::grpNew, tx::save, tx::del, tx::exitPlain });
    lay_out();
    wire_events();
}

void TfrmGrp::open_for_one_use(Program& prog) { group_editors::open_for_one_use<TfrmGrp>(prog); }

// The bundle holds references to this form's own controls, so it can be built anew at each call.
// The order must follow the fields of the two Commands structs: four buttons, the menu, its three
// items, then the cancel button.
group_editors::Commands TfrmGrp::commands()
{
    return { { btnNew, btnSave, btnDelete, btnExit, PopupMenu1, mnuNew, mnuSave, mnuDelete }, btnCancel };
}

void TfrmGrp::wire_events()
{
    on_show = [this] { FormShow(); };
    group_editors::wire(*this, commands(), [this] { btnNewClick(); }, [this] { btnSaveClick(); },
                        [this] { btnDeleteClick(); });
    cmbNo.on_key_press = [this](forms::KeyPressEvent& e) { cmbNoKeyPress(e); };
    cmbNo.on_select = [this] { cmbNoSelect(); };
    cmbNmame.on_select = [this] { cmbNmameSelect(); };
    cmbNmame.on_key_press = [this](forms::KeyPressEvent& e) {
        if (e.ch != "\r") return;
        e.clear();
        rbTaraznameh.set_focus();
    };
    // The last step of the keyboard path: Enter on a kind saves, as Enter on the title had moved
    // the focus here.
    for (forms::RadioButton* rb : { &rbTaraznameh, &rbSood, &rbEntezamy })
        rb->on_key_press = [this](forms::KeyPressEvent& e) {
            if (e.ch != "\r") return;
            e.clear();
            btnSaveClick();
        };
    DBGrid1.on_cell_click = [this](forms::GridColumn*) { DBGrid1CellClick(); };
    pick_lists::wire_grid_keys(DBGrid1, adoqGrp, [this] { DBGrid1CellClick(); });
}

void TfrmGrp::load_lists()
{
    adoqGrp.close();
    adoqGrp.sql().clear();
    // The order by decides the positions in both combo boxes too; filling one of them from a query
    // with another order would pair codes with the wrong titles.
    adoqGrp.sql().add("select \"g#\", \"gname\", \"gtype\" from \"groups\" order by \"gname\"");
    adoqGrp.open();
    // Emptied first, since the loop appends and a reload would otherwise list the codes twice.
    m_codes.clear();
    std::vector<std::string> names;
    for (adoqGrp.first(); !adoqGrp.eof(); adoqGrp.next()) {
        m_codes.push_back(adoqGrp.field("g#").as_string());
        names.push_back(adoqGrp.field("gname").as_string());
    }
    // The loop leaves the query past its last row; this puts it back on the first one for the
    // grid.
    adoqGrp.first();
    // The codes are copied, not moved, because cmbNmameSelect still needs the size of m_codes as
    // its bound.
    cmbNo.items().assign(m_codes);
    cmbNmame.items().assign(std::move(names));
}

void TfrmGrp::FormShow()
{
    cmbNo.items().clear();
    cmbNmame.items().clear();
    load_lists();
    btnNewClick();
}

// Also the last step of showing the form, saving and deleting, so the focus is set only if the box
// can take it at that moment.
void TfrmGrp::btnNewClick()
{
    cmbNo.set_text({});
    cmbNmame.set_text({});
    show_kind(-1);
    if (cmbNo.can_focus()) cmbNo.set_focus();
}

// Sets all three buttons, so a value outside 0 to 2, such as -1, leaves none checked. The
// callbacks are held back because this shows a stored kind and is not a choice by the user.
void TfrmGrp::show_kind(int gtype)
{
    rbTaraznameh.set_checked(gtype == 0, forms::AllowCallback::No);
    rbSood.set_checked(gtype == 1, forms::AllowCallback::No);
    rbEntezamy.set_checked(gtype == 2, forms::AllowCallback::No);
}

// The reverse of show_kind: the numbers here and there must stay the same, as they are what gtype
// stores.
int TfrmGrp::checked_kind() const
{
    if (rbTaraznameh.checked()) return 0;
    if (rbSood.checked()) return 1;
    if (rbEntezamy.checked()) return 2;
    return -1;
}

// Expects code, title and kind in the order of the select in cmbNoKeyPress. An empty kind is
// caught before std::stoi, which throws on empty text.
void TfrmGrp::load_row(const std::vector<std::string>& row)
{
    cmbNo.set_text(row[0]);
    cmbNmame.set_text(row[1]);
    show_kind(row[2].empty() ? -1 : std::stoi(row[2]));
}

// Enter looks the typed code up. A known code fills all the boxes; an unknown one stays in its box
// while the title and kind are emptied, ready for a new group.
void TfrmGrp::cmbNoKeyPress(forms::KeyPressEvent& e)
{
    if (ce::refuse_non_digit(e) || e.ch != "\r") return;
    e.clear();
    if (ce::trim(cmbNo.text()).empty()) return;
    const auto found = ce::rows(prog.dmHoruf.ADOConnection,
                                "select \"g#\", \"gname\", \"gtype\" from \"groups\" where \"g#\" = :g",
                                { { "g", ce::lookup_code(cmbNo.text()) } });
    if (!found.empty()) {
        load_row(found[0]);
        return;
    }
    cmbNmame.set_text({});
    show_kind(-1);
    cmbNmame.set_focus();
}

// Goes by position, not by text, so two groups with the same title stay apart. Picking the third
// code gives i = 2, which selects title 2 and moves the query to row 2, where gtype is read.
void TfrmGrp::cmbNoSelect()
{
    const int i = cmbNo.item_index();
    if (i < 0 || i >= cmbNmame.items().count()) return;
    cmbNmame.set_item_index(i);
    adoqGrp.move_to(i);
    show_kind(static_cast<int>(adoqGrp.field("gtype").as_integer()));
}

void TfrmGrp::cmbNmameSelect()
{
    const int i = cmbNmame.item_index();
    if (i < 0 || i >= static_cast<int>(m_codes.size())) return;
    cmbNo.set_item_index(i);
    adoqGrp.move_to(i);
    show_kind(static_cast<int>(adoqGrp.field("gtype").as_integer()));
}

void TfrmGrp::DBGrid1CellClick()
{
    if (!adoqGrp.active() || adoqGrp.is_empty()) return;
    load_row({ adoqGrp.field("g#").as_string(), adoqGrp.field("gname").as_string(),
               adoqGrp.field("gtype").as_string() });
}

// One command for new and changed groups. The checks run before the first write, and a code
// already in the table means its title and kind are replaced: saving 12 twice updates group 12 the
// second time.
void TfrmGrp::btnSaveClick()
{
    const std::string code = ce::trim(cmbNo.text());
    const std::string title = ce::trim(cmbNmame.text());
    if (!group_editors::code_and_title_given(*this, code, title, cmbNo, cmbNmame,
                                             { tx::grpNeedBoth, tx::grpNeedCode, tx::grpNeedName }))
        return;
    const int kind = checked_kind();
    if (kind < 0) {
        ce::warn(*this, tx::grpNeedKind);
        rbTaraznameh.set_focus();
        return;
    }
    // Group 0 is what a general account without a group points at.
    const std::int64_t g = ce::checked_code(code, kGroupCodeMax, false);
    ce::check_title(title, ce::title_length);
    auto& c = prog.dmHoruf.ADOConnection;
    // Shared by the update and the insert, which both name :g, :n and :t.
    const ce::Params p { { "g", g }, { "n", title }, { "t", std::int64_t { kind } } };
    const bool existing = ce::exists(c, "select 1 from \"groups\" where \"g#\" = :g", { { "g", g } });
    if (existing) ce::exec(c, "update \"groups\" set \"gname\" = :n, \"gtype\" = :t where \"g#\" = :g", p);
    else ce::exec(c, "insert into \"groups\" (\"g#\", \"gname\", \"gtype\") values (:g, :n, :t)", p);
    prog.frmPass.save_log_file(std::string(tx::grpLog) + std::to_string(g) + tx::withTitle + title
                                   + (existing ? tx::edited : tx::stored),
                               0);
    load_lists();
    btnNewClick();
}

// Wants a title as well as a code, though the code alone picks the row; the title goes into the
// log text.
void TfrmGrp::btnDeleteClick()
{
    const std::string code = ce::trim(cmbNo.text());
    const std::string title = ce::trim(cmbNmame.text());
    if (code.empty() || title.empty()) {
        ce::warn(*this, tx::grpNothing);
        return;
    }
    auto& c = prog.dmHoruf.ADOConnection;
    const std::int64_t g = ce::checked_code(code, kGroupCodeMax, true);
    // Asked before the confirmation, so the user is not made to confirm a deletion that is then
    // refused. The refusal carries the text to show.
    if (auto refusal = chart::group_use_refusal(c, g)) {
        ce::warn(*this, *refusal);
        return;
    }
    if (services().message_box(tx::grpAsk, caption(), ui::MessageKind::Confirmation, ui::Buttons::YesNo)
        == ui::ModalResult::No)
        return;
    ce::exec(c, "delete from \"groups\" where \"g#\" = :g", { { "g", g } });
    prog.frmPass.save_log_file(std::string(tx::grpLog) + code + tx::withTitle + title + tx::deleted, 0);
    load_lists();
    btnNewClick();
}

// Code and title beside their captions, the kind under them, the groups taking the room
// left and the commands along the bottom.
void TfrmGrp::lay_out()
{
    using A = forms::Arrangement;
    GroupBox1.set_arrangement(A::row({ rbTaraznameh, rbSood, rbEntezamy, A::stretch() }));
    set_arrangement(A::column({
        A::fields({ { Label1, cmbNo }, { Label2, cmbNmame } }),
        GroupBox1,
        A::fill(DBGrid1),
        group_editors::row(commands()),
    }));
}
