#include "accounts/Subtafsil_Unit.h"

#include "accounts/ChartEditors.h"
#include "accounts/ChartTexts.h"
#include "session/Program.h"

namespace ce = chart_editors;
namespace tx = chart_texts;

TfrmSubtafsil::TfrmSubtafsil(Program& prog)
    : forms::Form(prog.services, "frmSubtafsil")
    , adoqSub(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    set_bounds({ 0, 0, 460, 480 });
    GroupBox1.set_caption(tx::subFilterBox);
    GroupBox1.set_bounds({ 10, 10, 440, 80 });
    Label1.set_caption(tx::subCodeLabel);
    Label2.set_caption(tx::subNameLabel);
    Label1.set_bounds({ 340, 20, 90, 21 });
    cmbTno.set_bounds({ 230, 20, 100, 24 });
    Label2.set_bounds({ 340, 50, 90, 21 });
    txtName.set_bounds({ 10, 50, 320, 24 });
    DBGrid1.set_bounds({ 10, 100, 440, 280 });
    DBGrid1.set_read_only(true);
    DBGrid1.set_data_source(&adoqSub);
    DBGrid1.add_column("Have", tx::haveColT, 60);
    DBGrid1.add_column("T#", tx::codeCol, 80);
    DBGrid1.add_column("TName", tx::titleCol, 260);
    btnShowAll.set_caption(tx::showAll);
    btnShowAll.set_bounds({ 300, 390, 150, 30 });
    Panel1.set_bounds({ 10, 390, 280, 30 });
    rbFirst.set_caption(tx::firstT);
    rbLast.set_caption(tx::lastT);
    btnCancel.set_visible(false);
    btnCancel.set_cancel(true);
    mnuShowAll.set_shortcut("Ctrl+A");
    set_popup_menu(&PopupMenu1);
    wire_events();
}

void TfrmSubtafsil::wire_events()
{
    on_show = [this] { FormShow(); };
    btnShowAll.on_click = [this] { btnShowAllClick(); };
    mnuShowAll.on_click = [this] { btnShowAllClick(); };
    btnCancel.on_click = [this] { close(); };
    txtName.on_change = [this] { txtNameChange(); };
    txtName.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key == forms::Key::Down) {
            e.clear();
            DBGrid1.set_focus();
        } else if (e.key == forms::Key::Enter) {
            e.clear();
            choose();
        }
    };
    rbFirst.on_click = [this] {
        if (adoqSub.active()) adoqSub.first();
    };
    rbLast.on_click = [this] {
        if (adoqSub.active()) adoqSub.last();
    };
    DBGrid1.on_cell_click = [this](forms::GridColumn*) {
        if (!adoqSub.active() || adoqSub.is_empty()) return;
        cmbTno.set_text(adoqSub.field("T#").as_string());
        txtName.set_text(adoqSub.field("TName").as_string(), forms::AllowCallback::No);
    };
    DBGrid1.on_dbl_click = [this] { choose(); };
    DBGrid1.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key == forms::Key::Delete && e.shift.ctrl) e.clear();
        if (e.key == forms::Key::Enter) {
            e.clear();
            choose();
        }
        if (e.key == forms::Key::Up && adoqSub.active() && adoqSub.recno() <= 0) {
            e.clear();
            txtName.set_focus();
        }
    };
}

void TfrmSubtafsil::FormShow()
{
    btnShowAllClick();
    std::vector<std::string> codes;
    for (const auto& r : ce::rows(prog.dmHoruf.ADOConnection, "select \"T#\" from \"Tafsil\" where \"T#\" <> 0 order by \"T#\""))
        codes.push_back(r[0]);
    cmbTno.items().assign(std::move(codes));
    txtName.set_focus();
}

void TfrmSubtafsil::btnShowAllClick()
{
    adoqSub.close();
    adoqSub.sql().clear();
    adoqSub.sql().add("select \"Have\", \"T#\", \"TName\" from \"Tafsil\" where \"tl\" = :l and \"T#\" <> 0 order by \"T#\"");
    adoqSub.param("l") = std::int64_t { prog.frmTafsil.level() };
    adoqSub.open();
}

void TfrmSubtafsil::txtNameChange()
{
    // An emptied box keeps the last filter, as in the pickers.
    const std::string typed = txtName.text();
    if (typed.empty() || !adoqSub.active()) return;
    const int name_column = 2;
    adoqSub.set_filter([typed](const std::vector<db::Value>& row) {
        return db::to_text(row[name_column]).find(typed) != std::string::npos;
    });
}

void TfrmSubtafsil::choose()
{
    if (!adoqSub.active() || adoqSub.is_empty()) return;
    prog.frmTafsil.load_account(adoqSub.field("T#").as_string());
    close();
}
