/*
 * Lists the voucher lines that carry a follow-up date and note, and narrows them by date without
 * asking the database again. FormShow loads the rows on each showing; Enter in a date box stores
 * the range in m_range and sets a filter over the loaded rows. Because m_range is kept by the
 * form, FormShow applies the earlier range again to the fresh rows.
 */
#include "vouchers/PeygiriShow_Unit.h"

#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/ShamsiDate.h"
#include "vouchers/BrowseTexts.h"

namespace tx = followups_texts;

namespace {
// Position of "alarmdate", counted from 0, in the select list of FormShow. It must follow any
// change to that list, since the filter reads raw rows by position.
constexpr int colAlarmDate = 5;
}

TfrmPeygiriShow::TfrmPeygiriShow(Program& prog)
    : forms::Form(prog.services, "frmPeygiriShow")
    , adoqPeygiri(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(tx::caption);
    set_position(forms::Position::ScreenCenter);
    DBGrid1.set_data_source(&adoqPeygiri);
    DBGrid1.set_read_only(true);
    const std::pair<const char*, const char*> columns[] = {
        { "s#", tx::col_sno }, { "k#", tx::col_kol }, { "m#", tx::col_moein }, { "t#1", tx::col_tafsil },
        { "t#2", tx::col_riz }, { "alarmdate", tx::col_date }, { "alarmdes", tx::col_text },
    };
    for (const auto& [field, title] : columns) DBGrid1.add_column(field, title, 80);
    // Column 6, counted from 0, is the last entry above, "alarmdes", whose text needs more room
    // than the 80 given to the others.
    DBGrid1.column(6).set_width(300);
    GroupBox1.set_caption(tx::filter);
    lblFrom.set_caption(tx::from);
    lblTo.set_caption(tx::to);
    txtFDate.set_edit_mask(tx::date_mask);
    txtUDate.set_edit_mask(tx::date_mask);
    btnFClear.set_caption(tx::clear);
    btnUClear.set_caption(tx::clear);
    btnExit.set_caption(tx::exit);
    btnExit.set_cancel(true);
    lay_out();
    wire_events();
}

void TfrmPeygiriShow::wire_events()
{
    on_show = [this] { FormShow(); };
    txtFDate.on_key_press = [this](forms::KeyPressEvent& e) { txtFDateKeyPress(e); };
    txtUDate.on_key_press = [this](forms::KeyPressEvent& e) { txtUDateKeyPress(e); };
    // Clearing a box does not touch m_range or the rows; the range changes when Enter runs
    // apply_filter.
    btnFClear.on_click = [this] { txtFDate.clear(); };
    btnUClear.on_click = [this] { txtUDate.clear(); };
    btnExit.on_click = [this] { close(); };
}

void TfrmPeygiriShow::FormShow()
{
    adoqPeygiri.close();
    adoqPeygiri.sql().clear();
    // With distinct, rows equal in all seven columns show once, so several matching "Moein" rows
    // do not multiply a line.
    adoqPeygiri.sql().add("select distinct \"bs\".\"s#\", \"bs\".\"k#\", \"bs\".\"m#\", \"bs\".\"t#1\", \"bs\".\"t#2\",");
    adoqPeygiri.sql().add("\"bs\".\"alarmdate\", \"bs\".\"alarmdes\" from \"bs\"");
    adoqPeygiri.sql().add("join \"Moein\" on \"Moein\".\"K#\" = \"bs\".\"k#\" and \"Moein\".\"M#\" = \"bs\".\"m#\"");
    // Every year and every line counts, a voucher still being typed under its working key
    // too; lines written before follow-ups were kept hold "0" in both and are listed as well.
    adoqPeygiri.sql().add("where \"Moein\".\"expire\" = 1 and \"bs\".\"alarmdate\" <> '' and \"bs\".\"alarmdes\" <> ''");
    adoqPeygiri.sql().add("order by \"bs\".\"s#\", \"bs\".\"alarmdate\"");
    adoqPeygiri.open();
    filter_rows();
    // When the box cannot take the focus yet, it is made the active control instead.
    if (txtFDate.can_focus()) txtFDate.set_focus();
    else set_active_control(&txtFDate);
    txtFDate.select_all();
}

void TfrmPeygiriShow::txtFDateKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r") return;
    e.clear();
    // A range needs its from date; without one Enter is swallowed, the rows stay as they are and
    // the focus does not move.
    if (txtFDate.is_blank()) return;
    apply_filter();
    txtUDate.set_focus();
    txtUDate.select_all();
}

void TfrmPeygiriShow::txtUDateKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r") return;
    e.clear();
    // The to date may be blank, the from date may not.
    if (txtFDate.is_blank()) return;
    apply_filter();
}

void TfrmPeygiriShow::apply_filter()
{
    m_range.emplace(txtFDate.text(), txtUDate.is_blank() ? std::string() : txtUDate.text());
    filter_rows();
}

void TfrmPeygiriShow::filter_rows()
{
    // No range has been entered yet, so all loaded rows show.
    if (!m_range) return adoqPeygiri.clear_filter();
    // Dates on both sides of 1400 order right once they carry the four-digit year.
    const std::string from = four_digit_date(m_range->first);
    // Compared as two-digit text, a date in year 99 would sort after one in year 00, although 1399
    // comes before 1400. An empty bound is kept empty, as the test below reads it as no upper
    // limit.
    const std::string to = m_range->second.empty() ? std::string() : four_digit_date(m_range->second);
    // Both bounds are captured by copy because the query keeps the filter after this method has
    // returned. Dates equal to either bound are included.
    adoqPeygiri.set_filter([from, to](const std::vector<db::Value>& row) {
        const std::string date = four_digit_date(db::to_text(row[colAlarmDate]));
        return date >= from && (to.empty() || date <= to);
    });
}

void TfrmPeygiriShow::lay_out()
{
    using A = forms::Arrangement;
    GroupBox1.set_arrangement(A::row({ lblFrom, txtFDate, btnFClear, lblTo, txtUDate, btnUClear, A::stretch() }));
    set_arrangement(A::column({ GroupBox1, A::fill(DBGrid1), A::buttons({ btnExit }) }));
}
