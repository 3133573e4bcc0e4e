#pragma once

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "platform/forms/utf8.h"
#include "session/Text.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// What the chart editors share: digit-only code boxes, codes checked against their
// columns before they reach a statement, and the message boxes of the editors.
namespace chart_editors {

using forms::refuse_non_digit;
using text::all_digits;
using text::trim;

// The widest code an int column holds, typed as digits.
inline constexpr int int_code_digits = forms::digits_of(forms::WholeNumber::Int);
inline constexpr std::int64_t int_code_max = 999'999'999;
inline constexpr int title_length = 150;

// A typed code as its column takes it. Pasted letters, a code beyond the column or the
// code 0 where 0 stands for "none" would corrupt the chart, so they stop the command.
inline std::int64_t checked_code(const std::string& text, std::int64_t max, bool zero_allowed)
{
    const std::string t = trim(text);
    if (!all_digits(t) || t.size() > 10) throw std::invalid_argument("کد \"" + t + "\" عدد صحيح نيست");
    const std::int64_t v = std::stoll(t);
    if (v > max) throw std::out_of_range("کد " + t + " بزرگتر از " + std::to_string(max) + " است");
    if (v == 0 && !zero_allowed) throw std::invalid_argument("کد 0 به معناي نبود حساب است و ثبت نمي شود");
    return v;
}

// A title longer than its column would be cut by one engine and refused by the other.
inline void check_title(const std::string& title, int max_chars)
{
    if (forms::utf8::length(title) > max_chars)
        throw std::length_error("متن بيش از " + std::to_string(max_chars) + " حرف دارد");
}

// A code for a lookup: digits give the number, anything else matches no row.
inline db::Value lookup_code(const std::string& text)
{
    const std::string t = trim(text);
    if (!all_digits(t) || t.size() > 10) return {};
    return std::int64_t { std::stoll(t) };
}

using Params = std::vector<std::pair<std::string, db::Value>>;

inline void exec(db::Connection& c, const std::string& sql, const Params& params = {})
{
    db::Query q(c);
    q.sql().add(sql);
    for (const auto& [name, value] : params) q.param(name) = value;
    q.exec_sql();
}

// Every row of a statement as texts.
inline std::vector<std::vector<std::string>> rows(db::Connection& c, const std::string& sql, const Params& params = {})
{
    db::Query q(c);
    q.sql().add(sql);
    for (const auto& [name, value] : params) q.param(name) = value;
    q.open();
    std::vector<std::vector<std::string>> out;
    for (; !q.eof(); q.next()) {
        std::vector<std::string> row;
        for (int i = 0; i < q.field_count(); ++i) row.push_back(q.field(i).as_string());
        out.push_back(std::move(row));
    }
    return out;
}

inline bool exists(db::Connection& c, const std::string& sql, const Params& params = {})
{
    return !rows(c, sql, params).empty();
}

inline void warn(forms::Form& f, const std::string& text)
{
    f.services().message_box(text, f.caption(), ui::MessageKind::Warning, ui::Buttons::Ok);
}
inline void error(forms::Form& f, const std::string& text)
{
    f.services().message_box(text, f.caption(), ui::MessageKind::Error, ui::Buttons::Ok);
}
inline void inform(forms::Form& f, const std::string& text)
{
    f.services().message_box(text, f.caption(), ui::MessageKind::Information, ui::Buttons::Ok);
}
inline bool ask(forms::Form& f, const std::string& text)
{
    return f.services().message_box(text, f.caption(), ui::MessageKind::Confirmation, ui::Buttons::YesNo)
        == ui::ModalResult::Yes;
}

// A check list with the group ids held at the same index, as the editors keep them.
struct GroupList {
    forms::CheckListBox& list;
    std::vector<std::int64_t> ids;

    void fill(db::Connection& c)
    {
        ids.clear();
        std::vector<std::string> names;
        for (const auto& r : rows(c, "select \"id\", \"tgname\" from \"tg\" order by \"tgname\"")) {
            ids.push_back(std::stoll(r[0]));
            names.push_back(r[1]);
        }
        list.items().assign(std::move(names));
    }
    void clear()
    {
        ids.clear();
        list.items().clear();
    }
    void tick_all(bool on)
    {
        for (int i = 0; i < list.items().count(); ++i) list.set_checked(i, on);
    }
    void tick(const std::vector<std::int64_t>& wanted)
    {
        for (std::size_t i = 0; i < ids.size(); ++i)
            for (auto id : wanted)
                if (ids[i] == id) list.set_checked(static_cast<int>(i), true);
    }
    std::vector<std::int64_t> ticked() const
    {
        std::vector<std::int64_t> out;
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (list.checked(static_cast<int>(i))) out.push_back(ids[i]);
        return out;
    }
};

}  // namespace chart_editors
