/*
 * Replaces the accounting book in a database with a generated one: a chart of accounts, then years
 * of vouchers with debit and credit lines. fill_book reads the fiscal year, clears the old book
 * and writes the chart in one transaction, then builds vouchers in memory and inserts them batch
 * by batch. The chart tables also stay in memory, since voucher lines pick their accounts from
 * them. All variation comes from one seeded generator per year, so the order of the draws and the
 * order of the tables below are part of the result: changing either gives another book for the
 * same seed.
 */
#include "install/book.h"

#include "platform/db/connection.h"
#include "platform/db/engine.h"
#include "platform/db/query.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace install {

namespace {

// Texts the chart and the vouchers store, as the windows compare them.
constexpr std::string_view has_next = "دارد";
constexpr std::string_view has_none = "ندارد";
constexpr std::string_view yes_flag = "بلي";
// Eight characters, the same width as the yy/mm/dd dates that year_date makes.
constexpr std::string_view empty_date = "  /  /  ";

// A small generator of our own, so the same seed gives the same book with every library.
class Random final {
public:
    explicit Random(std::uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 1) {}

    std::uint64_t next() {
        // The state moves on by a fixed odd step, so it runs through all 64-bit values before
        // repeating, and the shifts and multiplications scatter it. Unsigned overflow wraps by
        // definition, which keeps the sequence the same on every platform.
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1. With n of zero or less the answer is 0 and no number is drawn, whereas
    // below(1) also gives 0 but still advances the generator.
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    // Both ends are included, and high must not be below low: with high = low - 1 the divisor
    // would be zero.
    std::int64_t between(std::int64_t low, std::int64_t high) {
        return low + static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(high - low + 1));
    }

private:
    std::uint64_t m_state;
};

struct GeneralAccount {
    int code;
    const char* name;
    int nature;      // 0 no control, 1 debit, 2 credit
    // Number of the account group, 1 to 8, counted in the order in which write_chart inserts the
    // groups.
    int group;
    int detail_group;   // the detail-account group its subsidiaries accept, 0 none
    // The position in this list gives the code, starting from 1, so inserting a name in the middle
    // renumbers those after it.
    std::vector<const char*> subsidiaries;
};

struct DetailGroup {
    int id;
    const char* title;
    int level;
    // Members take consecutive codes from here: 10001 with 150 members covers 10001 to 10150. The
    // ranges of groups on the same level must stay apart, as a code carries no group of its own.
    int first_code;
    int members;
    const char* prefix;     // names are the prefix and a person's or a place's name
    int child_group;        // level-1 members carry a level-2 account of this group
};

// A flat entry for one subsidiary account, so that pick_line can choose among all of them with a
// single draw. The code moein is unique only together with kol.
struct Subsidiary {
    int kol;
    int moein;
    int detail_group;
    // Lines on such an account get a due date, a cheque number and a bank.
    bool cheque;
};

// What the voucher generator needs to know of the chart once it is stored. Lines point into
// subsidiaries, so that vector must not change or move while lines are in use.
struct Chart {
    std::vector<Subsidiary> subsidiaries;
    // Slot 0 stays empty because group ids start at 1.
    std::vector<std::vector<int>> members;   // by detail group id
    std::vector<int> child_group;            // by detail group id
    BookSummary counts;
};

constexpr int receivable_cheques = 1113;
constexpr int payable_cheques = 2111;

const std::vector<GeneralAccount>& general_accounts() {
    static const std::vector<GeneralAccount> accounts {
        { 1111, "صندوق", 1, 1, 5, { "صندوق ريالي", "تنخواه گردان" } },
        { 1112, "موجودي نزد بانك ها", 1, 1, 0,
          { "بانك ملي - جاري", "بانك ملت - جاري", "بانك صادرات - جاري", "بانك تجارت - جاري", "بانك سپه - پس انداز",
            "بانك پاسارگاد - جاري" } },
        { receivable_cheques, "اسناد دريافتني", 1, 1, 1, { "اسناد دريافتني تجاري", "اسناد در جريان وصول" } },
        { 1114, "حساب هاي دريافتني", 1, 1, 1, { "مشتريان داخلي", "مشتريان عمده", "مشتريان خرده فروشي" } },
        { 1115, "ساير حساب هاي دريافتني", 1, 1, 3, { "مساعده كاركنان", "وام كاركنان", "علي الحساب كاركنان" } },
        { 1116, "موجودي كالا", 1, 1, 0,
          { "كالاي آماده فروش", "مواد اوليه", "كالاي در جريان ساخت", "قطعات يدكي", "بسته بندي" } },
        { 1117, "پيش پرداخت ها", 1, 1, 2, { "پيش پرداخت خريد", "پيش پرداخت اجاره", "پيش پرداخت بيمه" } },
        { 1211, "دارايي هاي ثابت مشهود", 1, 2, 0,
          { "زمين", "ساختمان", "وسايط نقليه", "اثاثه و منصوبات", "رايانه و تجهيزات", "ماشين آلات" } },
        { 1212, "استهلاك انباشته", 2, 2, 0,
          { "استهلاك ساختمان", "استهلاك وسايط نقليه", "استهلاك اثاثه", "استهلاك رايانه", "استهلاك ماشين آلات" } },
        { 1213, "سرمايه گذاري هاي بلند مدت", 1, 2, 0, { "سهام شركت ها", "اوراق مشاركت" } },
        { payable_cheques, "اسناد پرداختني", 2, 3, 2, { "اسناد پرداختني تجاري", "اسناد پرداختني غير تجاري" } },
        { 2112, "حساب هاي پرداختني", 2, 3, 2, { "تامين كنندگان داخلي", "تامين كنندگان خارجي", "پيمانكاران" } },
        { 2113, "پيش دريافت ها", 2, 3, 1, { "پيش دريافت فروش", "پيش دريافت خدمات" } },
        { 2114, "ماليات و عوارض پرداختني", 2, 3, 0,
          { "ماليات بر ارزش افزوده", "ماليات حقوق", "ماليات عملكرد", "عوارض شهرداري" } },
        { 2115, "ساير حساب هاي پرداختني", 2, 3, 3, { "حقوق پرداختني", "بيمه پرداختني", "عيدي و پاداش پرداختني" } },
        { 2211, "تسهيلات بلند مدت", 2, 4, 0, { "وام بانك ملي", "وام بانك ملت", "وام بانك صادرات" } },
        { 2212, "ذخيره مزاياي پايان خدمت", 2, 4, 3, { "ذخيره سنوات كاركنان" } },
        { 3111, "سرمايه", 2, 5, 0, { "سرمايه ثبت شده", "افزايش سرمايه در جريان" } },
        { 3112, "اندوخته ها", 2, 5, 0, { "اندوخته قانوني", "اندوخته احتياطي" } },
        { 3113, "سود و زيان انباشته", 0, 5, 0, { "سود و زيان انباشته", "سود و زيان جاري" } },
        { 4111, "فروش", 2, 6, 4, { "فروش كالا", "درآمد خدمات", "درآمد پروژه ها", "فروش صادراتي" } },
        { 4112, "برگشت از فروش و تخفيفات", 1, 6, 0, { "برگشت از فروش", "تخفيفات فروش" } },
        { 4211, "درآمدهاي غير عملياتي", 2, 6, 0, { "سود سپرده بانكي", "سود فروش دارايي", "درآمد اجاره" } },
        { 5111, "بهاي تمام شده كالاي فروش رفته", 1, 7, 4, { "بهاي تمام شده كالا", "بهاي تمام شده خدمات" } },
        { 5211, "هزينه هاي اداري و عمومي", 1, 7, 3,
          { "حقوق و دستمزد", "اضافه كار", "بيمه سهم كارفرما", "اجاره", "آب و برق و گاز", "تلفن و اينترنت",
            "ملزومات اداري", "اياب و ذهاب", "پذيرايي", "تعمير و نگهداري" } },
        { 5212, "هزينه هاي توزيع و فروش", 1, 7, 4,
          { "تبليغات", "حمل و نقل", "پورسانت فروش", "نمايشگاه ها", "بسته بندي و ارسال" } },
        { 5311, "هزينه هاي مالي", 1, 7, 0, { "كارمزد بانكي", "بهره تسهيلات", "جرائم ديركرد" } },
        { 5411, "هزينه استهلاك", 1, 7, 0, { "استهلاك ساختمان", "استهلاك وسايط نقليه", "استهلاك اثاثه" } },
        { 6111, "حساب هاي انتظامي", 0, 8, 0, { "اسناد تضميني ما نزد ديگران", "اسناد تضميني ديگران نزد ما" } },
        { 6112, "طرف حساب هاي انتظامي", 0, 8, 0, { "طرف اسناد تضميني ما", "طرف اسناد تضميني ديگران" } },
    };
    return accounts;
}

// Ids must run from 1 without gaps, since write_chart sizes its vectors by the number of groups
// and indexes them by id. A group that accounts or other groups refer to also needs at least one
// member, or pick_line would have nothing to choose from.
const std::vector<DetailGroup>& detail_groups() {
    static const std::vector<DetailGroup> groups {
        { 1, "مشتريان", 1, 10001, 150, "", 0 },
        { 2, "تامين كنندگان", 1, 20001, 70, "شركت ", 0 },
        { 3, "كاركنان", 1, 30001, 45, "", 0 },
        { 4, "پروژه ها", 1, 40001, 25, "پروژه ", 6 },
        { 5, "صندوق ها", 1, 50001, 8, "صندوق ", 0 },
        { 6, "مراكز هزينه", 2, 1, 40, "مركز ", 0 },
    };
    return groups;
}

constexpr std::array<const char*, 20> first_names {
    "علي", "محمد", "رضا", "حسين", "مهدي", "مريم", "زهرا", "فاطمه", "سارا", "نرگس",
    "حسن", "امير", "سعيد", "مجيد", "ليلا", "مينا", "بهرام", "كاوه", "شيرين", "پروين",
};
constexpr std::array<const char*, 20> last_names {
    "احمدي", "محمدي", "كريمي", "حسيني", "رضايي", "موسوي", "جعفري", "نوري", "كاظمي", "صادقي",
    "رحيمي", "اكبري", "يوسفي", "قاسمي", "شريفي", "طاهري", "نجفي", "عباسي", "فرهادي", "مرادي",
};
constexpr std::array<const char*, 16> places {
    "تهران", "اصفهان", "شيراز", "تبريز", "مشهد", "كرج", "قم", "اهواز",
    "رشت", "كرمان", "يزد", "همدان", "اراك", "زنجان", "ساري", "قزوين",
};
constexpr std::array<const char*, 12> line_texts {
    "بابت فروش كالا", "بابت خريد كالا", "بابت پرداخت حقوق", "بابت اجاره ماه جاري", "بابت قبض آب و برق",
    "بابت دريافت وجه", "بابت پرداخت به تامين كننده", "بابت تسويه حساب", "بابت هزينه حمل",
    "بابت كارمزد بانك", "بابت پيش پرداخت", "بابت خريد ملزومات",
};
constexpr std::array<const char*, 6> voucher_texts {
    "سند فروش روزانه", "سند خريد", "سند حقوق و دستمزد", "سند دريافت و پرداخت", "سند هزينه ها", "سند تسويه",
};
constexpr std::array<const char*, 5> bank_names { "ملي", "ملت", "صادرات", "تجارت", "سپه" };

// The months add up to 6 * 31 + 5 * 30 + 29 = 365 days, matching the day range of year_date.
constexpr std::array<int, 12> month_days { 31, 31, 31, 31, 31, 31, 30, 30, 30, 30, 30, 29 };

std::string two_digits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// Day 0 to 364 of the year as yy/mm/dd.
std::string year_date(const std::string& year, int day) {
    // Takes off whole months until the rest fits: day 200 loses six months of 31, leaving 14 in
    // the seventh month, which gives yy/07/15. Day 364 ends as yy/12/29; the limit of 11 keeps the
    // index inside the table.
    int month = 0;
    while (month < 11 && day >= month_days[static_cast<std::size_t>(month)]) {
        day -= month_days[static_cast<std::size_t>(month)];
        ++month;
    }
    return year + "/" + two_digits(month + 1) + "/" + two_digits(day + 1);
}

std::string detail_name(const DetailGroup& group, int index) {
    std::string name = group.prefix;
    // These groups are named after places, and a number is added once the list is used up: index
    // 15 has the last plain name, index 16 starts over with the first place and " 2".
    if (group.id == 4 || group.id == 5 || group.id == 6)
        return name + places[static_cast<std::size_t>(index) % places.size()]
            + (index >= static_cast<int>(places.size()) ? " " + std::to_string(index / places.size() + 1) : "");
    const auto first = first_names[static_cast<std::size_t>(index) % first_names.size()];
    // Each further round through the first names shifts the last name by one, so a pair does not
    // repeat within the first 400 indexes. Index 1 takes last name 7; index 21 has the same first
    // name but takes (1 + 147) % 20 = 8.
    const auto last = last_names[(static_cast<std::size_t>(index) / first_names.size() + static_cast<std::size_t>(index) * 7)
                                 % last_names.size()];
    return name + first + " " + last;
}

void run(db::Connection& connection, const std::string& statement) {
    db::Query query(connection);
    query.sql().add(statement);
    query.exec_sql();
}

// Reads the current year from the first row and pads a single digit, so "5" becomes "05". Dates
// and the syear column are built from this text, hence the refusal of any other length.
std::string fiscal_year(db::Connection& connection) {
    db::Query query(connection);
    query.sql().add("select \"cy\" from \"controls_velmoran\"");
    query.open();
    if (query.is_empty())
        throw std::runtime_error("controls_velmoran has no row: the database holds no fiscal year");
    std::string year = query.field(0).as_string();
    if (year.size() == 1)
        year = "0" + year;
    if (year.size() != 2)
        throw std::runtime_error("controls_velmoran holds the fiscal year \"" + year + "\", not a two-digit code");
    return year;
}

// Deletes and refills the chart tables without committing, so the caller must hold a transaction
// around it. The returned chart mirrors the stored rows and carries their counts.
Chart write_chart(db::Connection& connection) {
    Chart chart;
    // Tables that refer to others come first: the link tables, then the detail accounts, then
    // subsidiaries before general accounts and those before their groups.
    for (const char* table : { "mgr", "tgr", "tgr2", "tg", "Tafsil", "Moein", "Kol", "groups" })
        run(connection, "delete from \"" + std::string(table) + "\"");

    db::Query group(connection);
    group.sql().add("insert into \"groups\" (\"g#\", \"gname\", \"gtype\") values (:g, :name, :kind)");
    const std::array<std::pair<const char*, int>, 8> account_groups { {
        { "دارايي هاي جاري", 0 }, { "دارايي هاي غير جاري", 0 }, { "بدهي هاي جاري", 0 }, { "بدهي هاي غير جاري", 0 },
        { "حقوق صاحبان سرمايه", 0 }, { "درآمدها", 1 }, { "بهاي تمام شده و هزينه ها", 1 }, { "حساب هاي انتظامي", 2 },
    } };
    for (std::size_t i = 0; i < account_groups.size(); ++i) {
        // The number is the position plus one, which is what GeneralAccount::group refers to.
        // Reordering this list would move accounts to other groups.
        group.param("g") = std::int64_t(i + 1);
        group.param("name") = std::string(account_groups[i].first);
        group.param("kind") = std::int64_t(account_groups[i].second);
        group.exec_sql();
    }

    db::Query kol(connection);
    kol.sql().add("insert into \"Kol\" (\"K#\", \"KName\", \"mah\", \"g#\") values (:k, :name, :nature, :g)");
    db::Query moein(connection);
    moein.sql().add("insert into \"Moein\" (\"M#\", \"MName\", \"K#\", \"Have\", \"scope\", \"active\", \"expire\")");
    moein.sql().add("values (:m, :name, :k, :have, 0, 1, :expire)");
    db::Query accepts(connection);
    accepts.sql().add("insert into \"mgr\" (\"K#\", \"M#\", \"id\") values (:k, :m, :id)");
    for (const auto& account : general_accounts()) {
        kol.param("k") = std::int64_t(account.code);
        kol.param("name") = std::string(account.name);
        kol.param("nature") = std::int64_t(account.nature);
        kol.param("g") = std::int64_t(account.group);
        kol.exec_sql();
        ++chart.counts.general_accounts;
        const bool cheque = account.code == receivable_cheques || account.code == payable_cheques;
        for (std::size_t i = 0; i < account.subsidiaries.size(); ++i) {
            const int code = static_cast<int>(i) + 1;
            moein.param("m") = std::int64_t(code);
            moein.param("name") = std::string(account.subsidiaries[i]);
            moein.param("k") = std::int64_t(account.code);
            // This flag and the mgr row below go together: an account marked as having a next
            // level also names the detail group it accepts.
            moein.param("have") = std::string(account.detail_group != 0 ? has_next : has_none);
            moein.param("expire") = std::int64_t(cheque ? 1 : 0);
            moein.exec_sql();
            if (account.detail_group != 0) {
                accepts.param("k") = std::int64_t(account.code);
                accepts.param("m") = std::int64_t(code);
                accepts.param("id") = std::int64_t(account.detail_group);
                accepts.exec_sql();
            }
            chart.subsidiaries.push_back({ account.code, code, account.detail_group, cheque });
            ++chart.counts.subsidiary_accounts;
        }
    }

    db::Query tafsil(connection);
    tafsil.sql().add("insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\")");
    tafsil.sql().add("values (:t, :name, :have, :level, :active)");
    // Code 0 gets a blank, inactive row on both levels, because lines without a detail account
    // carry 0 in t#1 and t#2. These two rows are not counted in the summary.
    for (int level : { 1, 2 }) {
        tafsil.param("t") = std::int64_t(0);
        tafsil.param("name") = std::string(" ");
        tafsil.param("have") = std::string(" ");
        tafsil.param("level") = std::int64_t(level);
        tafsil.param("active") = std::int64_t(0);
        tafsil.exec_sql();
    }
    db::Query tg(connection);
    tg.sql().add("insert into \"tg\" (\"id\", \"tgname\") values (:id, :title)");
    db::Query member(connection);
    member.sql().add("insert into \"tgr\" (\"id\", \"T#\", \"tl\") values (:id, :t, :level)");
    db::Query child(connection);
    child.sql().add("insert into \"tgr2\" (\"id\", \"T#\", \"tl\") values (:id, :t, 1)");
    const int group_count = static_cast<int>(detail_groups().size());
    // One slot more than there are groups, so that ids can be used as indexes directly.
    chart.members.assign(static_cast<std::size_t>(group_count) + 1, {});
    chart.child_group.assign(static_cast<std::size_t>(group_count) + 1, 0);
    for (const auto& g : detail_groups()) {
        tg.param("id") = std::int64_t(g.id);
        tg.param("title") = std::string(g.title);
        tg.exec_sql();
        chart.child_group[static_cast<std::size_t>(g.id)] = g.child_group;
        for (int i = 0; i < g.members; ++i) {
            const int code = g.first_code + i;
            tafsil.param("t") = std::int64_t(code);
            tafsil.param("name") = detail_name(g, i);
            tafsil.param("have") = std::string(g.child_group != 0 ? has_next : has_none);
            tafsil.param("level") = std::int64_t(g.level);
            tafsil.param("active") = std::int64_t(1);
            tafsil.exec_sql();
            member.param("id") = std::int64_t(g.id);
            member.param("t") = std::int64_t(code);
            member.param("level") = std::int64_t(g.level);
            member.exec_sql();
            // A member of a group with a child group is linked to that group by its own code; here
            // these are the projects, whose lines then also take a cost centre from group 6.
            if (g.child_group != 0) {
                child.param("id") = std::int64_t(g.child_group);
                child.param("t") = std::int64_t(code);
                child.exec_sql();
            }
            chart.members[static_cast<std::size_t>(g.id)].push_back(code);
            ++chart.counts.detail_accounts;
        }
    }
    return chart;
}

// One voucher line before it becomes a row. A zero in t1 or t2 means no detail account on that
// level, and only one of bed (debit) and bes (credit) is filled for a line.
struct Line {
    const Subsidiary* account;
    int t1 = 0;
    int t2 = 0;
    std::int64_t bed = 0;
    std::int64_t bes = 0;
};

Line pick_line(const Chart& chart, Random& random) {
    Line line;
    // Makes one draw for the account, a second when it accepts details and a third when that group
    // has a child group. The number of draws therefore depends on the account chosen, and an added
    // draw would shift everything after it.
    line.account = &chart.subsidiaries[static_cast<std::size_t>(random.below(static_cast<int>(chart.subsidiaries.size())))];
    if (line.account->detail_group != 0) {
        const auto& members = chart.members[static_cast<std::size_t>(line.account->detail_group)];
        line.t1 = members[static_cast<std::size_t>(random.below(static_cast<int>(members.size())))];
        const int child = chart.child_group[static_cast<std::size_t>(line.account->detail_group)];
        if (child != 0) {
            const auto& children = chart.members[static_cast<std::size_t>(child)];
            line.t2 = children[static_cast<std::size_t>(random.below(static_cast<int>(children.size())))];
        }
    }
    return line;
}

// Amounts in whole thousands of Rials, most of them modest, a few large.
std::int64_t amount(Random& random) {
    // Of 100 scales, 70 allow up to 50 million, 25 up to 2 billion and 5 up to 500 billion. A
    // scale of 80, for instance, gives between 1,000 and 2,000,000,000. The result is at least
    // 1,000, so a debit line is never zero.
    const int scale = random.below(100);
    const std::int64_t top = scale < 70 ? 50'000 : scale < 95 ? 2'000'000 : 500'000'000;
    return random.between(1, top) * 1000;
}

// The two-digit code of the year `back` years before `year`, across the turn of the century.
std::string year_back(const std::string& year, int back) {
    // The remainder of a negative number is negative in C++, so 100 is added before the second
    // one: year "02" and 5 back give -3, then 97.
    return two_digits(((std::stoi(year) - back) % 100 + 100) % 100);
}

}  // namespace

BookSummary fill_book(db::Connection& connection, const BookOptions& options) {
    // A voucher needs one debit and one credit line, a batch below 1 would never advance the loop,
    // and up to 99 years the two-digit codes stay distinct.
    if (options.vouchers < 0 || options.lines_per_voucher < 2 || options.vouchers_per_batch < 1
        || options.years < 1 || options.years > 99)
        throw std::invalid_argument("a book needs a voucher count of 0 or more, at least two lines a voucher"
                                    " and 1 to 99 years");
    // Read before anything is deleted, so a database without a usable fiscal year keeps its old
    // book.
    const std::string current_year = fiscal_year(connection);

    Chart chart;
    {
        // The old vouchers go out and the new chart comes in under a single commit. Vouchers
        // follow in transactions of their own, so a failure later on leaves the new chart and the
        // batches finished until then.
        db::Transaction transaction(connection);
        run(connection, "delete from \"bs\"");
        run(connection, "delete from \"hs\"");
        chart = write_chart(connection);
        transaction.commit();
    }
    BookSummary summary = chart.counts;

    // Each batch goes in by the engine's bulk path, headers and lines in one transaction.
    const std::vector<std::string> header_columns { "s#", "sdate", "skind", "sstatus", "satach", "sdes", "syear",
                                                    "ufix", "tem", "fix", "secondary", "atf" };
    const std::vector<std::string> line_columns { "s#", "k#", "m#", "t#1", "t#2", "t#3", "t#4", "t#5", "t#6",
                                                  "t#7", "t#8", "des", "bed", "bes", "syear", "edate", "rno",
                                                  "ch#", "alarmdate", "alarmdes", "bank" };
    const db::Value none = std::int64_t(0);
    const db::Value blank = std::string();

    // Every year holds the same number of vouchers, numbered from 1, the oldest first as a
    // book grows. The current year draws from the seed itself, so it is row for row the book
    // of that year alone, and a year's report can be compared between the two.
    const int years = options.years;
    // The division drops the remainder: 1000 vouchers over 3 years are 333 a year and 999 in all,
    // and progress counts towards 999. With fewer vouchers than years only the chart is written.
    const int per_year = options.vouchers / years;
    const int total = per_year * years;
    const int permanent_until = static_cast<int>(per_year * options.permanent_share);
    std::vector<Line> lines;
    std::vector<std::vector<db::Value>> header_rows;
    std::vector<std::vector<db::Value>> line_rows;
    for (int back = years - 1; back >= 0; --back) {
        const std::string year = year_back(current_year, back);
        const db::Value year_value = year;
        // Each year starts its own generator outside the batch loop, so its rows depend neither on
        // how many years come before it nor on the batch size.
        Random random(back == 0 ? options.seed : options.seed + 7919u * static_cast<std::uint32_t>(back));
        const int done_before = (years - 1 - back) * per_year;
        for (int first = 1; first <= per_year; first += options.vouchers_per_batch) {
            const int last = std::min(per_year, first + options.vouchers_per_batch - 1);
            header_rows.clear();
            line_rows.clear();
            for (int number = first; number <= last; ++number) {
                // Spreads the vouchers evenly over the year with dates that never go back: of 333
                // vouchers the last gets 332 * 365 / 333 = day 363. The product is taken in 64
                // bits because it would overflow an int at a few million vouchers.
                const int day = static_cast<int>(static_cast<std::int64_t>(number - 1) * 365 / per_year);
                const std::string date = year_date(year, day);
                // The count lies between 2 and twice the wanted average less 2, evenly spread
                // around that average: 5 lines a voucher give 2 to 8.
                const int count = 2 + random.below(2 * (options.lines_per_voucher - 2) + 1);
                // At most count - 1, which leaves room for at least one credit line.
                const int debits = 1 + random.below(count - 1);
                lines.clear();
                std::int64_t debit_total = 0;
                for (int i = 0; i < debits; ++i) {
                    lines.push_back(pick_line(chart, random));
                    lines.back().bed = amount(random);
                    debit_total += lines.back().bed;
                }
                // The credit lines share the debit total; the last takes what is left.
                std::int64_t left = debit_total;
                for (int i = debits; i < count; ++i) {
                    lines.push_back(pick_line(chart, random));
                    const int remaining = count - i;
                    // Starts from an even split, then varies it between half and one and a half
                    // times: 90,000 left for 3 lines is 30,000 each, turned into 15,000 to 45,000.
                    // Shares of 2,000 or less stay as they are. The last line takes the remainder,
                    // so both sides agree to the Rial whatever the rounding did.
                    std::int64_t share = remaining == 1 ? left : left / remaining;
                    if (remaining > 1 && share > 2000)
                        share = share / 2 + random.between(0, share / 1000) * 1000;
                    share = std::min(share, left);
                    lines.back().bes = share;
                    left -= share;
                }
                const bool incomplete = options.incomplete_every > 0 && number % options.incomplete_every == 0;
                // Unbalances the voucher on purpose by adding 1,000 to 900,000 to its last line,
                // which is always a credit line. Numbers start anew each year, so with 50 it is
                // vouchers 50, 100 and so on of every year.
                if (incomplete) {
                    lines.back().bes += 1000 * (1 + random.below(900));
                    ++summary.incomplete;
                }
                // An incomplete voucher cannot be permanent, even among the early ones. Exactly
                // one of ufix, tem and fix is therefore set in the header row below.
                const bool permanent = !incomplete && number <= permanent_until;

                const db::Value voucher = std::int64_t(number);
                const std::int64_t attachments = random.below(10) == 0 ? 1 + random.below(3) : 0;
                std::string description = voucher_texts[static_cast<std::size_t>(random.below(voucher_texts.size()))];
                // The values follow header_columns position by position, so a column added there
                // needs its value at the same place here. The same holds for the line rows and
                // line_columns.
                header_rows.push_back({ voucher, date, none, blank, attachments, std::move(description), year_value,
                                        std::string(incomplete ? yes_flag : ""),
                                        std::string(!incomplete && !permanent ? yes_flag : ""),
                                        std::string(permanent ? yes_flag : ""), none, voucher });

                for (std::size_t i = 0; i < lines.size(); ++i) {
                    const Line& line = lines[i];
                    std::string text = line_texts[static_cast<std::size_t>(random.below(line_texts.size()))];
                    db::Value due = std::string(empty_date);
                    db::Value cheque = blank;
                    db::Value bank = blank;
                    if (line.account->cheque) {
                        // Due 15 to 104 days after the voucher, but no later than the last day of
                        // the same year: day 300 plus 75 would be 375 and becomes 364. Without the
                        // cap year_date would give a day beyond the end of the last month.
                        due = year_date(year, std::min(364, day + 15 + random.below(90)));
                        cheque = std::to_string(100000 + random.below(900000));
                        bank = std::string(bank_names[static_cast<std::size_t>(random.below(bank_names.size()))]);
                    }
                    line_rows.push_back({ voucher, std::int64_t(line.account->kol), std::int64_t(line.account->moein),
                                          std::int64_t(line.t1), std::int64_t(line.t2), none, none, none, none, none,
                                          none, std::move(text), line.bed, line.bes, year_value, std::move(due),
                                          std::int64_t(i + 1), std::move(cheque), blank, blank, std::move(bank) });
                    ++summary.lines;
                }
                ++summary.vouchers;
            }
            // Opened only once the rows are ready, so the transaction covers the inserts alone.
            // Headers go in ahead of the lines that carry their numbers.
            db::Transaction transaction(connection);
            connection.engine().insert_rows("hs", header_columns, header_rows);
            connection.engine().insert_rows("bs", line_columns, line_rows);
            transaction.commit();
            if (options.progress)
                options.progress(done_before + last, total);
        }
    }
    return summary;
}

// Shorthand for a book of a given size, with the remaining options at their defaults.
BookSummary fill_book(db::Connection& connection, int vouchers, const std::function<void(int done, int total)>& progress) {
    BookOptions options;
    options.vouchers = vouchers;
    options.progress = progress;
    return fill_book(connection, options);
}

}  // namespace install
