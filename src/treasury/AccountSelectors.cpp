/*
 * Keeps eight account boxes in step: picking, leaving or pressing Enter in one box sets its
 * partner to the same row, then loads or empties the lists below it. wire_box routes those events
 * to chosen, left and entered, which hand the chart work to load_below and empty_below and so to
 * the init_ loaders. The loaders read the code boxes above them, so a code has to be in its box
 * before the next level is loaded. The loaders share m_chart one after another, and m_detached
 * stops a handler's own focus moves from counting as a leave.
 */
#include "treasury/AccountSelectors.h"

#include "accounts/Chart.h"
#include "session/Text.h"

#include <optional>

namespace {

// The item the box's text names, whichever keyboard typed it; the text is then written as
// the item is, so that what follows reads the code or the title as stored.
int named_item(forms::ComboBox& box)
{
    const int index = box.item_named();
    // The text is rewritten only when it differs from the item, as when the same code was typed
    // with other digits.
    if (index >= 0 && box.text() != box.items()[index]) box.set_item_index(index);
    return index;
}

}  // namespace

AccountSelectors::AccountSelectors(Boxes boxes, db::Query& chart, Variant variant, std::function<void()> done)
    : m_boxes(boxes)
    , m_kol { boxes.cmbKNo, boxes.cmbKName, Level::Kol }
    , m_moein { boxes.cmbMNo, boxes.cmbMName, Level::Moein }
    , m_tafsil { boxes.cmbTafsil, boxes.cmbTafsilName, Level::Tafsil }
    , m_riz { boxes.cmbRizTafsil, boxes.cmbRizTafsilname, Level::Riz }
    , m_chart(chart)
    , m_variant(variant)
    , m_done(std::move(done))
{
    // The loop goes over pointers because the handlers keep a reference to the pair they get. A
    // copied Pair would be gone when an event fires, whereas the members last as long as this
    // object, which must outlive the events of the boxes.
    for (const Pair* p : { &m_kol, &m_moein, &m_tafsil, &m_riz }) wire(*p);
}

void AccountSelectors::wire(const Pair& pair)
{
    wire_box(pair.code, pair.name, pair);
    wire_box(pair.name, pair.code, pair);
}

void AccountSelectors::wire_box(forms::ComboBox& box, forms::ComboBox& partner, const Pair& pair)
{
    box.on_select = [this, &box, &partner, &pair] {
        // One index serves both boxes because fill adds the code and the name of a row together.
        // The partner is set before chosen, whose loaders read the code box even when the name was
        // picked.
        partner.set_item_index(box.item_index());
        chosen(box, pair);
    };
    // A box's own leave handler is off while its handlers move the focus.
    box.on_exit = [this, &box, &partner, &pair] {
        // When Enter moves the focus out of this box, its leave handler fires inside entered.
        // Without the test, left would load the lists again and, at the sub-detail code, run
        // m_done a second time.
        if (m_detached != &box) detached(box, [&] { left(box, partner, pair); });
    };
    const bool is_name = &box == &pair.name;
    box.on_key_press = [this, &box, &partner, &pair, is_name](forms::KeyPressEvent& e) {
        if (e.ch == "\r") {
            e.clear();
            detached(box, [&] { entered(box, partner, pair); });
        } else if (is_name) {
            forms::arabic_letters(e);
        }
    };
}

void AccountSelectors::detached(forms::ComboBox& box, const std::function<void()>& fn)
{
    // Puts back the box that was marked before, even if fn throws, so nested handlers unwind
    // correctly and no box stays deaf to being left. The first member is bound to m_detached
    // itself, the second copies its value, so this must stand before the new mark is set.
    struct Restore {
        forms::ComboBox*& slot;
        forms::ComboBox* before;
        ~Restore() { slot = before; }
    } restore { m_detached, m_detached };
    m_detached = &box;
    fn();
}

void AccountSelectors::chosen(forms::ComboBox& box, const Pair& pair)
{
    // A subsidiary name picked from the list loads the details when the box is left.
    if (pair.level == Level::Moein && &box == &pair.name) return;
    // The last level has nothing below it. Picking from its list does not complete the choice
    // either; that takes Enter, or leaving the code box.
    if (pair.level == Level::Riz) return;
    load_below(pair.level);
}

void AccountSelectors::left(forms::ComboBox& box, forms::ComboBox& partner, const Pair& pair)
{
    const int index = named_item(box);
    // For Cost, leaving a subsidiary box only fills its partner; the detail boxes keep what they
    // hold.
    const bool details_follow = pair.level != Level::Moein || m_variant == Variant::Bank;
    if (index < 0) {
        partner.set_text({});
        if (details_follow) empty_below(pair.level);
        return;
    }
    partner.set_item_index(index);
    if (details_follow) load_below(pair.level);
    // Leaving the sub-detail name does not complete the choice, so a user can step back from it
    // without the window moving on.
    if (pair.level == Level::Riz && &box == &pair.code) m_done();
}

// Enter on an empty box crosses to its partner, on an unknown text stays put with the text
// selected for retyping, and on a known one goes a level down or completes the choice.
void AccountSelectors::entered(forms::ComboBox& box, forms::ComboBox& partner, const Pair& pair)
{
    const bool is_name = &box == &pair.name;
    if (box.text().empty()) {
        if (pair.level == Level::Moein && is_name) m_done();
        else focus(partner);
        return;
    }
    const int index = named_item(box);
    if (index < 0) {
        partner.set_text({});
        const bool details_follow
            = pair.level != Level::Moein || (!is_name && m_variant == Variant::Bank);
        if (details_follow) empty_below(pair.level);
        box.select_all();
        return;
    }
    // Set before any loading: when the name was typed, this is what puts the matching code where
    // load_below reads it.
    partner.set_item_index(index);
    switch (pair.level) {
    case Level::Kol:
        // Loaded before the focus moves, so that the next box already has its new list when the
        // user arrives.
        load_below(Level::Kol);
        focus(m_boxes.cmbMNo);
        break;
    case Level::Moein:
        if (is_name && m_variant == Variant::Bank) {
            m_done();
            break;
        }
        load_below(Level::Moein);
        focus(m_boxes.cmbTafsil);
        break;
    case Level::Tafsil:
        load_below(Level::Tafsil);
        focus(m_boxes.cmbRizTafsil);
        break;
    case Level::Riz:
        if (!is_name) init_cmbRizTafsil();
        m_done();
        break;
    }
}

void AccountSelectors::load_below(Level level)
{
    switch (level) {
    case Level::Kol:
        init_cmbMNo();
        // The detail codes belong to the general account chosen before: they go with it,
        // so that no record is saved with the details of another account.
        empty_below(Level::Moein);
        break;
    case Level::Moein: init_cmbTafsil(); break;
    case Level::Tafsil: init_cmbRizTafsil(); break;
    case Level::Riz: break;
    }
}

void AccountSelectors::empty_below(Level level)
{
    // Emptying below the subsidiary level takes both detail pairs, since a sub-detail means
    // nothing without its detail.
    switch (level) {
    case Level::Kol: empty(m_boxes.cmbMNo), empty(m_boxes.cmbMName); break;
    case Level::Moein:
        empty(m_boxes.cmbTafsil), empty(m_boxes.cmbTafsilName);
        empty(m_boxes.cmbRizTafsil), empty(m_boxes.cmbRizTafsilname);
        break;
    case Level::Tafsil: empty(m_boxes.cmbRizTafsil), empty(m_boxes.cmbRizTafsilname); break;
    case Level::Riz: break;
    }
}

void AccountSelectors::empty(forms::ComboBox& box)
{
    box.items().clear();
    box.set_text({});
}

// Needs a statement in m_chart that gives the code as its first column and the name as its second.
// Row n lands at index n of both lists, which is what lets a pair share an index. The query is
// closed at the end for the next loader.
void AccountSelectors::fill(forms::ComboBox& code, forms::ComboBox& name)
{
    code.items().clear();
    name.items().clear();
    m_chart.open();
    for (m_chart.first(); !m_chart.eof(); m_chart.next()) {
        code.items().add(m_chart.field(0).as_string());
        name.items().add(m_chart.field(1).as_string());
    }
    m_chart.close();
}

void AccountSelectors::focus(forms::ComboBox& box)
{
    // A box that cannot take the focus now, as in a window not yet shown, becomes its window's
    // active control instead.
    if (box.can_focus()) box.set_focus();
    else box.owner().set_active_control(&box);
}

void AccountSelectors::init_cmbKNo()
{
    empty(m_boxes.cmbKNo);
    empty(m_boxes.cmbKName);
    m_chart.close();
    m_chart.sql().clear();
    // Both lists follow the order of the names, so the codes are not in numeric order. Sorting
    // either box by itself would break the shared index.
    m_chart.sql().add("select \"K#\", \"KName\" from \"Kol\" order by \"KName\"");
    fill(m_boxes.cmbKNo, m_boxes.cmbKName);
}

void AccountSelectors::init_cmbMNo()
{
    empty(m_boxes.cmbMNo);
    empty(m_boxes.cmbMName);
    chart::sql_moeins_of_kol(m_chart, m_boxes.cmbKNo.text(), false);
    // Added to the statement that sql_moeins_of_kol has just put in the query, so it has to come
    // after that call and before fill opens it.
    m_chart.sql().add("order by \"MName\"");
    fill(m_boxes.cmbMNo, m_boxes.cmbMName);
}

void AccountSelectors::init_cmbTafsil()
{
    chart::sql_tafsils_of_moein(m_chart, m_boxes.cmbKNo.text(), m_boxes.cmbMNo.text());
    fill(m_boxes.cmbTafsil, m_boxes.cmbTafsilName);
}

void AccountSelectors::init_cmbRizTafsil()
{
    chart::sql_riz_tafsils_of_tafsil(m_chart, m_boxes.cmbTafsil.text());
    fill(m_boxes.cmbRizTafsil, m_boxes.cmbRizTafsilname);
}

void AccountSelectors::show_binding(const std::string& kol, const std::string& moein, const std::string& tafsil,
                                    const std::string& tname, const std::string& riz, const std::string& rname)
{
    // A stored code that its list lacks still shows as text, with an empty name. Passing the code
    // box to chosen matters: with the subsidiary name box it would return without loading the
    // details.
    auto choose_stored = [this](const Pair& pair, const std::string& code) {
        pair.code.set_text(code);
        const int index = pair.code.items().index_of(code);
        if (index < 0) pair.name.set_text({});
        else pair.name.set_item_index(index);
        chosen(pair.code, pair);
    };
    if (kol.empty()) {
        for (auto* box : { &m_boxes.cmbKNo, &m_boxes.cmbKName, &m_boxes.cmbMNo, &m_boxes.cmbMName })
            box->set_text({});
    } else {
        // General before subsidiary: choosing the general code loads the list in which the
        // subsidiary code is then looked up.
        choose_stored(m_kol, kol);
        choose_stored(m_moein, moein);
    }
    // Written last, because choosing the general code empties all four detail boxes. The names
    // come from the record, not from a list lookup.
    m_boxes.cmbTafsil.set_text(tafsil);
    m_boxes.cmbTafsilName.set_text(tname);
    m_boxes.cmbRizTafsil.set_text(riz);
    m_boxes.cmbRizTafsilname.set_text(rname);
}

void AccountSelectors::clear_binding()
{
    for (auto* box : { &m_boxes.cmbKNo, &m_boxes.cmbKName, &m_boxes.cmbMNo, &m_boxes.cmbMName })
        box->set_text({});
    empty_below(Level::Moein);
}

// Goes from the top level down and returns at the first refusal, so the caller can send the user
// to the box to correct first. Boxes left empty at every level give nullptr.
forms::ComboBox* AccountSelectors::refused_code() const
{
    db::Connection& c = m_chart.connection();
    const std::string kol = text::trim(m_boxes.cmbKNo.text());
    const std::string moein = text::trim(m_boxes.cmbMNo.text());
    const std::string tafsil = text::trim(m_boxes.cmbTafsil.text());
    const std::string riz = text::trim(m_boxes.cmbRizTafsil.text());
    if (!kol.empty() && !chart::find_kol(c, kol)) return &m_boxes.cmbKNo;
    std::optional<chart::Account> subsidiary;
    if (!moein.empty()) {
        subsidiary = chart::find_moein(c, kol, moein);
        if (!subsidiary) return &m_boxes.cmbMNo;
    }
    // A name without its code is no choice either.
    if (!tafsil.empty() || !text::trim(m_boxes.cmbTafsilName.text()).empty()) {
        // A detail needs a subsidiary that was found above, is marked as having details, and lists
        // this one. With the subsidiary code empty the optional is empty too, so a detail alone is
        // refused.
        if (!subsidiary || subsidiary->have != chart::has_yes || chart::tafsils_of_moein(c, kol, moein, tafsil).empty())
            return &m_boxes.cmbTafsil;
    }
    if (!riz.empty() || !text::trim(m_boxes.cmbRizTafsilname.text()).empty()) {
        // An empty detail code gives no account, so a sub-detail of 5 with no detail above it is
        // refused at the sub-detail box.
        const auto detail = tafsil.empty() ? std::nullopt : chart::find_tafsil(c, tafsil, 1);
        if (!detail || detail->have != chart::has_yes || chart::riz_tafsils_of_tafsil(c, tafsil, riz).empty())
            return &m_boxes.cmbRizTafsil;
    }
    return nullptr;
}
