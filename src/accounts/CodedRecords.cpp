/*
 * Builds and runs the statements behind an editor of records keyed by a whole-number code, taking
 * the columns from the table description given at construction. A record reaches the boxes by its
 * code, by its name or from a clicked grid row, and show_record fills them in all three cases.
 * Saving and deleting check first, then work in a transaction, log the change, commit and reload.
 * One scratch query serves every statement but the grid's, so each use closes it first and copies
 * out what it needs before the next.
 */
#include "accounts/CodedRecords.h"

#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/pass_Unit.h"
#include "session/Text.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Each ending starts with a blank because the log text is joined without one: log_head, the code,
// then the ending.
const char* const kLogAdded = " اضافه شد";
const char* const kLogEdited = " ويرايش شد";
const char* const kLogDeleted = " حذف شد";
const char* const kTafsilColumn = "t#";

std::string quoted(const std::string& identifier) { return "\"" + identifier + "\""; }

// The detail code is the one number among the texts; its parameter keeps its own name.
std::string param_name(const std::string& column) { return column == kTafsilColumn ? "tafsil" : column; }

}  // namespace

CodedRecords::CodedRecords(Program& prog, forms::Form& form, db::Query& records, db::Query& temp, Table table,
                           forms::ComboBox& name_box, forms::Edit& after_code)
    : m_prog(prog)
    , m_form(form)
    , m_records(records)
    , m_temp(temp)
    , m_table(std::move(table))
    , m_name_box(name_box)
    , m_after_code(after_code)
{
    // Later methods read fields[0] and fields[1] without a check of their own, so a shorter list
    // is stopped here. The test reads m_table because the parameter has been moved from by now.
    if (m_table.fields.size() < 2) throw std::logic_error(std::string("the ") + m_table.what + " need a code and a name");
}

forms::Arrangement CodedRecords::lay_out_rows(const std::vector<Row>& rows)
{
    std::vector<forms::Arrangement::Field> pairs;
    for (const Row& row : rows) {
        row.label->set_caption(row.caption);
        row.box->set_max_length(row.max_length);
        pairs.push_back({ *row.label, *row.box });
    }
    return forms::Arrangement::fields(std::move(pairs));
}

void CodedRecords::set_up_commands(forms::Form& form, const Commands& c, const char* const (&captions)[4])
{
    editor_commands::set_up(form, c, captions);
    c.menu.set_auto_popup(false);
    c.exit.set_cancel(true);
}

void CodedRecords::set_up_grid(forms::DBGrid& grid) const
{
    grid.set_data_source(&m_records);
    grid.set_read_only(true);
    for (const Column& c : m_table.columns)
        grid.add_column(c.field, c.title, c.width);
    // Deleting goes through F7 alone.
    grid.on_key_down = [](forms::KeyEvent& e) {
        if (e.key == forms::Key::Delete && e.shift.ctrl) e.clear();
    };
}

void CodedRecords::walk(forms::Edit& box, forms::Edit& next, bool needs_text)
{
    box.on_key_press = [&box, &next, needs_text](forms::KeyPressEvent& e) {
        // Enter is swallowed even when an empty box keeps the focus. The handler refers to both
        // boxes, so they must outlive it.
        if (e.ch != "\r") return;
        e.clear();
        if (!needs_text || !box.text().empty()) next.set_focus();
    };
}

std::string CodedRecords::select_list() const
{
    // Every row given to show_record comes from a statement with this list, because show_record
    // reads each field by its column name.
    std::string list;
    for (const Field& f : m_table.fields)
        list += (list.empty() ? "" : ", ") + quoted(f.column);
    return list;
}

forms::Edit* CodedRecords::tafsil_box() const
{
    for (const Field& f : m_table.fields)
        if (std::string(f.column) == kTafsilColumn) return f.box;
    return nullptr;
}

void CodedRecords::load_grid(const std::string& order_by)
{
    const auto& columns = m_table.columns;
    // The text of the matching grid column goes into the statement, not the caller's string. An
    // unknown name throws before the rows on show are closed.
    const auto known = std::find_if(columns.begin(), columns.end(), [&](const Column& c) { return order_by == c.field; });
    if (known == columns.end()) throw std::invalid_argument(std::string("no ") + m_table.what + " column " + order_by);
    m_records.close();
    m_records.sql().clear();
    m_records.sql().add("select " + select_list() + " from " + quoted(m_table.name));
    m_records.sql().add("order by " + quoted(known->field));
    m_records.open();
}

void CodedRecords::load_names()
{
    const std::string name = quoted(m_table.fields[1].column);
    m_temp.close();
    m_temp.sql().clear();
    // Several records may share a name, so distinct lists it once; name_selected settles which of
    // them is shown.
    m_temp.sql().add("select distinct " + name + " from " + quoted(m_table.name) + " where " + name +
                     " is not null order by " + name);
    m_temp.open();
    std::vector<std::string> names;
    for (; !m_temp.eof(); m_temp.next())
        names.push_back(m_temp.field(0).as_string());
    m_temp.close();
    m_name_box.items().assign(std::move(names));
}

void CodedRecords::clear_boxes()
{
    // Starts at 1 so that the code stays: code_key_press empties the other boxes around a newly
    // typed code.
    for (std::size_t i = 1; i < m_table.fields.size(); ++i)
        m_table.fields[i].box->clear();
}

void CodedRecords::show_record(db::Query& query)
{
    for (const Field& f : m_table.fields)
        f.box->set_text(query.field(f.column).as_string());
}

void CodedRecords::new_record()
{
    clear_boxes();
    m_temp.close();
    m_temp.sql().clear();
    m_temp.sql().add("select max(" + quoted(m_table.fields[0].column) + ") from " + quoted(m_table.name));
    m_temp.open();
    // An empty table still gives one row, holding null, and the first code is then 1. Codes 1, 2
    // and 7 give 8: gaps are not filled.
    const std::int64_t next = m_temp.field(0).is_null() ? 1 : m_temp.field(0).as_integer() + 1;
    m_temp.close();
    code_box().set_text(std::to_string(next));
    m_name_box.set_focus();
}

void CodedRecords::save()
{
    const std::string code = code_box().text();
    forms::Edit* tafsil_edit = tafsil_box();
    const std::string tafsil = tafsil_edit ? tafsil_edit->text() : std::string();
    // A record without a number or a name could never be found again.
    if (!text::all_digits(code)) {
        code_box().set_focus();
        return;
    }
    // The trimming serves this test alone; the name is stored as it was typed.
    if (text::trim_blanks(m_name_box.text()).empty()) {
        m_name_box.set_focus();
        return;
    }
    if (!tafsil.empty() && !text::all_digits(tafsil)) {
        tafsil_edit->set_focus();
        return;
    }
    const std::int64_t number = std::stoll(code);
    const std::string table = quoted(m_table.name);
    const std::string key = quoted(m_table.fields[0].column);
    // The count, the write and the log call lie between here and commit(), so an exception from
    // any of them means the commit is not reached.
    db::Transaction transaction(m_prog.dmHoruf.ADOConnection);
    m_temp.close();
    m_temp.sql().clear();
    m_temp.sql().add("select count(*) from " + table + " where " + key + " = :code");
    m_temp.param("code") = number;
    m_temp.open();
    const bool exists = m_temp.field(0).as_integer() > 0;
    m_temp.close();

    std::string assignments, columns = key, values = ":code";
    // One pass builds the parts of both statements, starting after the key. Fields id, name and t#
    // give the update "name" = :name, "t#" = :tafsil, and the insert columns "id", "name", "t#"
    // with the values :code, :name, :tafsil.
    for (std::size_t i = 1; i < m_table.fields.size(); ++i) {
        const std::string column = quoted(m_table.fields[i].column);
        const std::string param = ":" + param_name(m_table.fields[i].column);
        assignments += (i > 1 ? ", " : "") + column + " = " + param;
        columns += ", " + column;
        values += ", " + param;
    }
    m_temp.sql().clear();
    if (exists) m_temp.sql().add("update " + table + " set " + assignments + " where " + key + " = :code");
    else m_temp.sql().add("insert into " + table + " (" + columns + ") values (" + values + ")");
    m_temp.param("code") = number;
    for (std::size_t i = 1; i < m_table.fields.size(); ++i) {
        const Field& f = m_table.fields[i];
        // An empty detail code is stored as the number 0, not as null or an empty text.
        if (f.box == tafsil_edit) m_temp.param("tafsil") = tafsil.empty() ? std::int64_t { 0 } : std::stoll(tafsil);
        else m_temp.param(param_name(f.column)) = f.box->text();
    }
    m_temp.exec_sql();
    save_log(m_table.log_head + code + (exists ? kLogEdited : kLogAdded));
    transaction.commit();
    reload();
}

void CodedRecords::remove()
{
    const std::string code = code_box().text();
    if (!text::all_digits(code)) {
        code_box().set_focus();
        return;
    }
    const std::int64_t number = std::stoll(code);
    m_temp.close();
    m_temp.sql().clear();
    // The refusal returns before the transaction is begun, so this method holds none open while
    // the message box waits.
    m_temp.sql().add("select count(*) from " + quoted(m_table.invoice_table) + " where " +
                     quoted(m_table.invoice_column) + " = :code");
    m_temp.param("code") = number;
    m_temp.open();
    const bool used = m_temp.field(0).as_integer() > 0;
    m_temp.close();
    if (used) {
        m_form.services().message_box(m_table.used_in_invoices, "", ui::MessageKind::Error, ui::Buttons::Ok);
        return;
    }
    db::Transaction transaction(m_prog.dmHoruf.ADOConnection);
    m_temp.sql().clear();
    m_temp.sql().add("delete from " + quoted(m_table.name) + " where " + quoted(m_table.fields[0].column) + " = :code");
    m_temp.param("code") = number;
    // Nothing to log when no record had the code.
    if (m_temp.exec_sql() > 0) save_log(m_table.log_head + code + kLogDeleted);
    transaction.commit();
    reload();
}

// Puts the grid back in its default order, whatever column it was sorted by, and leaves the boxes
// ready for a new record: after 42 is saved as the highest code, 43 stands in the code box.
void CodedRecords::reload()
{
    load_grid(m_table.default_order);
    load_names();
    new_record();
}

void CodedRecords::code_key_press(forms::KeyPressEvent& e)
{
    // The digit test comes first, so it sees every key; of the accepted ones only Enter goes on to
    // the lookup.
    if (forms::refuse_non_digit(e) || e.ch != "\r") return;
    e.clear();
    const std::string code = code_box().text();
    if (code.empty()) return;
    m_temp.close();
    m_temp.sql().clear();
    m_temp.sql().add("select " + select_list() + " from " + quoted(m_table.name));
    m_temp.sql().add("where " + quoted(m_table.fields[0].column) + " = :code");
    m_temp.param("code") = std::stoll(code);
    m_temp.open();
    if (!m_temp.is_empty()) {
        show_record(m_temp);
        m_temp.close();
        // With the code selected, typing the next one replaces it.
        code_box().select_all();
        return;
    }
    m_temp.close();
    clear_boxes();
    m_after_code.set_focus();
    m_after_code.select_all();
}

void CodedRecords::name_selected()
{
    const std::string name = m_table.fields[1].column;
    m_temp.close();
    m_temp.sql().clear();
    m_temp.sql().add("select " + select_list() + " from " + quoted(m_table.name));
    // Among records of one name the lowest code is shown, so the same choice gives the same
    // record.
    m_temp.sql().add("where " + quoted(name) + " = :" + name + " order by " + quoted(m_table.fields[0].column) +
                     " limit 1");
    m_temp.param(name) = m_name_box.text();
    m_temp.open();
    if (!m_temp.is_empty()) show_record(m_temp);
    m_temp.close();
}

void CodedRecords::grid_clicked()
{
    if (!m_records.active() || m_records.is_empty()) return;
    show_record(m_records);
}

void CodedRecords::title_clicked(const forms::DBGrid& grid)
{
    if (!m_records.active()) return;
    load_grid(grid.column_field(grid.selected_index()));
}

void CodedRecords::save_log(const std::string& message) { m_prog.frmPass.save_log_file(message, 0); }
