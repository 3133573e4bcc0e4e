/*
 * Lets the user tick several accounts of one level and returns their codes. A caller runs fill()
 * first, shows the form, and reads ticked_codes() afterwards; closing the form leaves the ticks
 * alone, so they can still be read then. The list box holds only names, and the codes sit in a
 * parallel vector at the same indexes.
 */
#include "accounts/TafsilGroup_Unit.h"

#include "accounts/ChartEditors.h"
#include "accounts/ChartTexts.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"

namespace ce = chart_editors;
namespace tx = chart_texts;

TfrmTafsilGroup::TfrmTafsilGroup(Program& prog)
    : forms::Form(prog.services, "frmTafsilGroup")
    , prog(prog)
{
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    set_bounds({ 0, 0, 320, 460 });
    clbTafsil.set_bounds({ 10, 10, 300, 360 });
    btnAll.set_caption(tx::tgAll);
    btnNone.set_caption(tx::tgNone);
    btnExit.set_caption(tx::tgExit);
    btnExit.set_cancel(true);
    btnAll.set_bounds({ 210, 380, 95, 30 });
    btnNone.set_bounds({ 110, 380, 95, 30 });
    btnExit.set_bounds({ 10, 380, 95, 30 });
    lay_out();
    wire_events();
}

void TfrmTafsilGroup::wire_events()
{
    btnAll.on_click = [this] {
        for (int i = 0; i < clbTafsil.items().count(); ++i) clbTafsil.set_checked(i, true);
    };
    btnNone.on_click = [this] {
        for (int i = 0; i < clbTafsil.items().count(); ++i) clbTafsil.set_checked(i, false);
    };
    btnExit.on_click = [this] { close(); };
}

void TfrmTafsilGroup::fill(int level)
{
    // Both lists are refilled from the same rows in one pass. The query does the sorting by name;
    // sorting the list box by itself would pair names with the wrong codes.
    m_codes.clear();
    std::vector<std::string> names;
    for (const auto& r : ce::rows(prog.dmHoruf.ADOConnection,
                                  "select \"T#\", \"TName\" from \"Tafsil\" where \"tl\" = :l and \"T#\" <> 0 order by \"TName\"",
                                  { { "l", std::int64_t { level } } })) {
        // std::stoll throws on text that is not a number or does not fit, which would leave the
        // fill half done.
        m_codes.push_back(std::stoll(r[0]));
        names.push_back(r[1]);
    }
    clbTafsil.items().clear();
    clbTafsil.items().assign(std::move(names));
}

std::vector<std::int64_t> TfrmTafsilGroup::ticked_codes() const
{
    std::vector<std::int64_t> out;
    // The codes come out in name order, not in code order: with codes 12, 5, 9 in the list and the
    // first and third ticked, the result is 12, 9.
    for (std::size_t i = 0; i < m_codes.size(); ++i)
        if (clbTafsil.checked(static_cast<int>(i))) out.push_back(m_codes[i]);
    return out;
}

void TfrmTafsilGroup::lay_out()
{
    using A = forms::Arrangement;
    set_arrangement(A::column({ A::fill(clbTafsil), A::buttons({ btnAll, btnNone, btnExit }) }));
}
