#include "platform/db/postgres_session.h"

#include <libpq-fe.h>

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace db {

namespace {

// Every session's logins and reconnects, in any thread (the start backup runs on its own).
std::atomic<std::int64_t> connections { 0 };

// Type oids of the server's built-in types that read back as numbers.
constexpr Oid bool_oid = 16;
constexpr Oid int8_oid = 20;
constexpr Oid int2_oid = 21;
constexpr Oid int4_oid = 23;
constexpr Oid text_oid = 25;
constexpr Oid oid_oid = 26;
constexpr Oid float4_oid = 700;
constexpr Oid float8_oid = 701;
constexpr Oid numeric_oid = 1700;

// What opens every transaction. One key for the whole database: transactions take it
// first, so that two workstations drawing the next number wait for each other, as the
// embedded store's write lock makes them; a wait past the timeout is a failure.
constexpr const char* opening[]
    = { "begin", "set local lock_timeout = '10s'", "select pg_advisory_xact_lock(1986358381)" };
constexpr std::size_t opening_size = std::size(opening);

std::string one_line(std::string text)
{
    for (auto& c : text) {
        if (c == '\n' || c == '\t') {
            c = ' ';
        }
    }
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

Value cell_value(const PGresult* result, int row, int column)
{
    if (PQgetisnull(result, row, column)) {
        return std::monostate {};
    }
    const char* text = PQgetvalue(result, row, column);
    const std::string_view view(text, static_cast<std::size_t>(PQgetlength(result, row, column)));
    switch (PQftype(result, column)) {
    case bool_oid:
        return std::int64_t(view == "t" ? 1 : 0);
    case int2_oid:
    case int4_oid:
    case int8_oid:
    case oid_oid: {
        std::int64_t v = 0;
        std::from_chars(view.data(), view.data() + view.size(), v);
        return v;
    }
    case numeric_oid: {
        // A sum of whole numbers comes back as numeric: it stays a whole number.
        std::int64_t v = 0;
        const auto [end, ec] = std::from_chars(view.data(), view.data() + view.size(), v);
        if (ec == std::errc() && end == view.data() + view.size()) {
            return v;
        }
        return std::strtod(text, nullptr);
    }
    case float4_oid:
    case float8_oid:
        return std::strtod(text, nullptr);
    default:
        return std::string(view);
    }
}

} // namespace

ServerAddress ServerAddress::from_data_source(const std::string& data_source)
{
    ServerAddress address;
    const auto split = data_source.find_last_of(":,");
    if (split != std::string::npos && data_source.find(':') == data_source.rfind(':')) {
        address.host = data_source.substr(0, split);
        address.port = data_source.substr(split + 1);
    } else {
        address.host = data_source;
    }
    return address;
}

std::string ServerAddress::display() const
{
    return port.empty() ? host : host + ":" + port;
}

int sqlstate_code(const std::string& sqlstate)
{
    int code = 0;
    for (std::size_t i = 0; i < sqlstate.size() && i < 5; ++i) {
        code += ((sqlstate[i] - '0') & 0x3F) << (6 * i);
    }
    return code;
}

ErrorKind postgres_error_kind(const std::string& sqlstate)
{
    if (sqlstate == "42P01") {
        return ErrorKind::NoSuchTable;
    }
    if (sqlstate == "42703") {
        return ErrorKind::NoSuchColumn;
    }
    if (sqlstate == "3D000") {
        return ErrorKind::NoSuchDatabase;
    }
    if (sqlstate == "40P01" || sqlstate == "55P03" || sqlstate == "40001") {
        return ErrorKind::Busy;
    }
    const auto cls = sqlstate.substr(0, 2);
    if (cls == "23") {
        return ErrorKind::Constraint;
    }
    if (cls == "08" || cls == "28" || cls == "57") {
        return ErrorKind::Connect;
    }
    if (sqlstate == "22P02" || sqlstate == "22003" || sqlstate == "22018") {
        return ErrorKind::Conversion;
    }
    return ErrorKind::Other;
}

void PostgresSession::Closer::operator()(pg_conn* c) const
{
    PQfinish(c);
}

void PostgresSession::ResultClearer::operator()(pg_result* r) const
{
    PQclear(r);
}

PostgresSession::PostgresSession(const ServerAddress& server, const std::string& database, const std::string& catalogue)
    : m_database(database)
    , m_catalogue(catalogue)
    , m_server(server.display())
{
    const std::string timeout = std::to_string(server.connect_timeout > 0 ? server.connect_timeout : 15);
    std::vector<const char*> keys { "host", "dbname", "user", "connect_timeout", "client_encoding",
        "application_name" };
    std::vector<const char*> values { server.host.c_str(), database.c_str(), server.user.c_str(), timeout.c_str(),
        "UTF8", "velmoran" };
    if (!server.port.empty()) {
        keys.push_back("port");
        values.push_back(server.port.c_str());
    }
    // A parallel plan starts its workers for every statement, and on a small book their
    // start costs more than the scan they share: a trial balance of 10,000 vouchers took
    // 130 ms with one worker and 85 ms without. Set with the connection, no request of its
    // own; a large book's scan still goes parallel. The compiler of expressions starts
    // by the plan's estimated cost, that is by the book's size: on a year of 300,000
    // vouchers it spent about 250 ms compiling a trial balance that then ran in one
    // second, and a report is never long enough to earn that back. A trial balance hashes
    // the year's headers to pair each line with its own: a year of a million vouchers
    // needs about 50 MB for that, past the server's default memory for a hash, and the
    // join then went through temporary files in eight passes, a seventh of its time. The
    // larger allowance is for hashes alone; sorts keep the server's default.
    keys.push_back("options");
    values.push_back("-c parallel_setup_cost=10000 -c jit=off -c hash_mem_multiplier=8");
    if (!server.password.empty()) {
        keys.push_back("password");
        values.push_back(server.password.c_str());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    connections.fetch_add(1, std::memory_order_relaxed);
    m_conn.reset(PQconnectdbParams(keys.data(), values.data(), 0));
    if (!m_conn) {
        throw DbError(ErrorKind::Connect, 0, cannot_reach(catalogue + " روي سرور " + m_server, "حافظه کافي نيست"));
    }
    if (PQstatus(m_conn.get()) != CONNECTION_OK) {
        const std::string reason = one_line(PQerrorMessage(m_conn.get()));
        const bool missing = reason.find("database \"" + database + "\" does not exist") != std::string::npos;
        throw DbError(missing ? ErrorKind::NoSuchDatabase : ErrorKind::Connect, 0,
            cannot_reach(catalogue + " روي سرور " + m_server + " با نام کاربري " + server.user, reason));
    }
    // Notices ("already exists, skipping") are not failures and are nobody's output.
    PQsetNoticeProcessor(m_conn.get(), [](void*, const char*) {}, nullptr);
    command("set standard_conforming_strings = on");
}

PostgresSession::~PostgresSession() = default;

std::int64_t PostgresSession::connections_made()
{
    return connections.load(std::memory_order_relaxed);
}

bool PostgresSession::in_transaction() const
{
    if (m_opening) {
        return true;
    }
    const auto status = PQtransactionStatus(m_conn.get());
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

bool PostgresSession::transaction_failed() const
{
    return PQtransactionStatus(m_conn.get()) == PQTRANS_INERROR;
}

void PostgresSession::check(pg_result* result, const std::string& statement) const
{
    const auto status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY) {
        return;
    }
    if (!result) {
        throw DbError(ErrorKind::Connect, 0,
            "The server '" + m_server + "' did not answer: " + one_line(PQerrorMessage(m_conn.get())), statement);
    }
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    const char* primary = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
    const char* detail = PQresultErrorField(result, PG_DIAG_MESSAGE_DETAIL);
    const std::string sqlstate = state ? state : "";
    std::string message = primary ? primary : one_line(PQresultErrorMessage(result));
    if (detail) {
        message += " (" + std::string(detail) + ")";
    }
    if (message.empty()) {
        message = one_line(PQerrorMessage(m_conn.get()));
    }
    auto kind = sqlstate.empty() && PQstatus(m_conn.get()) == CONNECTION_BAD ? ErrorKind::Connect
                                                                              : postgres_error_kind(sqlstate);
    throw DbError(kind, sqlstate_code(sqlstate), message + (sqlstate.empty() ? "" : " [" + sqlstate + "]"), statement);
}

void PostgresSession::check_in_unit(pg_result* result, const std::string& statement, bool in_unit)
{
    try {
        check(result, statement);
    } catch (const DbError& e) {
        if (in_unit) {
            m_failure = e.message();
        }
        throw;
    }
}

struct PostgresSession::Bound {
    std::vector<Oid> types;
    std::vector<std::string> texts;
    std::vector<const char*> values;

    Bound(const std::vector<Value>& params, bool texts_typed)
    {
        types.reserve(params.size());
        texts.reserve(params.size());
        for (const auto& p : params) {
            if (std::holds_alternative<std::monostate>(p)) {
                types.push_back(texts_typed ? text_oid : 0);
                texts.emplace_back();
                continue;
            }
            if (std::holds_alternative<std::int64_t>(p)) {
                types.push_back(int8_oid);
            } else if (std::holds_alternative<double>(p)) {
                types.push_back(float8_oid);
            } else {
                // Untyped, a text takes the type of what it meets, as a quoted literal does:
                // a typed number into an int column works as it does on the embedded store.
                types.push_back(texts_typed ? text_oid : 0);
            }
            texts.push_back(to_text(p));
        }
        for (std::size_t i = 0; i < params.size(); ++i) {
            values.push_back(std::holds_alternative<std::monostate>(params[i]) ? nullptr : texts[i].c_str());
        }
    }
    int size() const { return static_cast<int>(values.size()); }
    const Oid* type_data() const { return types.empty() ? nullptr : types.data(); }
    const char* const* value_data() const { return values.empty() ? nullptr : values.data(); }
};

void PostgresSession::command(const std::string& statement)
{
    ResultHandle result;
    if (m_opening) {
        result = execute_opened(statement, Bound({}, false));
    } else {
        ++m_round_trips;
        result.reset(PQexec(m_conn.get(), statement.c_str()));
    }
    check(result.get(), statement);
}

void PostgresSession::begin()
{
    m_opening = true;
}

void PostgresSession::commit()
{
    if (!std::exchange(m_opening, false)) {
        command("commit");
    }
}

void PostgresSession::rollback()
{
    if (!std::exchange(m_opening, false)) {
        command("rollback");
    }
}

PostgresSession::ResultHandle PostgresSession::execute(
    const std::string& statement, const std::vector<Value>& params, bool texts_typed)
{
    const Bound bound(params, texts_typed);
    if (m_opening) {
        return execute_opened(statement, bound);
    }
    ++m_round_trips;
    return ResultHandle(PQexecParams(
        m_conn.get(), statement.c_str(), bound.size(), bound.type_data(), bound.value_data(), nullptr, nullptr, 0));
}

PostgresSession::ResultHandle PostgresSession::execute_opened(const std::string& statement, const Bound& bound)
{
    m_opening = false;
    ++m_round_trips;
    auto results = pipeline(statement, bound);
    // A lost session takes its transaction with it, and this one had not begun there yet.
    if (reconnected_after_loss()) {
        ++m_round_trips;
        results = pipeline(statement, bound);
    }
    for (std::size_t i = 0; i < opening_size; ++i) {
        if (!results[i]) {
            return nullptr; // lost: the statement reports the connection's message
        }
        try {
            check(results[i].get(), opening[i]);
        } catch (const DbError& e) {
            if (e.kind() != ErrorKind::Busy) {
                m_failure = e.message();
                throw;
            }
            const DbError busy(ErrorKind::Busy, e.code(),
                "The database is locked by another workstation: " + e.message(), e.statement());
            m_failure = busy.message();
            throw busy;
        }
    }
    return std::move(results.back());
}

std::vector<PostgresSession::ResultHandle> PostgresSession::pipeline(const std::string& statement, const Bound& bound)
{
    auto* conn = m_conn.get();
    std::vector<ResultHandle> results(opening_size + 1);
    if (!PQenterPipelineMode(conn)) {
        return results;
    }
    bool sent = true;
    for (const char* s : opening) {
        sent = sent && PQsendQueryParams(conn, s, 0, nullptr, nullptr, nullptr, nullptr, 0);
    }
    sent = sent
        && PQsendQueryParams(
            conn, statement.c_str(), bound.size(), bound.type_data(), bound.value_data(), nullptr, nullptr, 0);
    // Whatever went out is answered up to the sync, and only then does the server flush.
    if (PQpipelineSync(conn)) {
        std::size_t query = 0;
        bool after_null = false;
        for (;;) {
            ResultHandle result(PQgetResult(conn));
            if (!result) {
                // A null closes each query's results: two in a row, or a lost session, are the end.
                if (after_null || PQstatus(conn) == CONNECTION_BAD) {
                    break;
                }
                after_null = true;
                ++query;
                continue;
            }
            after_null = false;
            if (PQresultStatus(result.get()) == PGRES_PIPELINE_SYNC) {
                break;
            }
            if (query < results.size() && !results[query]) {
                results[query] = std::move(result);
            }
        }
    }
    if (!PQexitPipelineMode(conn) && PQstatus(conn) != CONNECTION_BAD) {
        // Results the loop could not collect would block every later statement.
        connections.fetch_add(1, std::memory_order_relaxed);
        PQreset(conn);
        return std::vector<ResultHandle>(opening_size + 1);
    }
    return results;
}

bool PostgresSession::reconnected_after_loss()
{
    if (PQstatus(m_conn.get()) != CONNECTION_BAD) {
        return false;
    }
    // A restore ends every session on the database; the next statement finds it again.
    connections.fetch_add(1, std::memory_order_relaxed);
    PQreset(m_conn.get());
    if (PQstatus(m_conn.get()) != CONNECTION_OK) {
        return false;
    }
    PQsetNoticeProcessor(m_conn.get(), [](void*, const char*) {}, nullptr);
    ++m_reconnects;
    return true;
}

namespace {

// A value as COPY's text format reads it.
void append_copy_field(std::string& out, const Value& value)
{
    if (std::holds_alternative<std::monostate>(value)) {
        out += "\\N";
        return;
    }
    for (const char c : to_text(value)) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
}

} // namespace

void PostgresSession::copy_rows(
    const std::string& table, const std::vector<std::string>& columns, const std::vector<std::vector<Value>>& rows)
{
    if (rows.empty()) {
        return;
    }
    const std::string statement = "copy " + quote_identifier(table) + " (" + column_list(columns) + ") from stdin";
    const bool in_unit = in_transaction();
    // COPY cannot travel in a pipeline: an opened transaction takes its opening first.
    if (m_opening) {
        execute_opened("select 1", Bound({}, false));
    }
    auto* conn = m_conn.get();
    ++m_round_trips;
    ResultHandle started(PQexec(conn, statement.c_str()));
    if (!started || PQresultStatus(started.get()) != PGRES_COPY_IN) {
        check_in_unit(started.get(), statement, in_unit);
        return;
    }
    std::string buffer;
    bool sent = true;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i) {
                buffer += '\t';
            }
            append_copy_field(buffer, row[i]);
        }
        buffer += '\n';
        if (buffer.size() >= (1u << 20)) {
            sent = sent && PQputCopyData(conn, buffer.data(), static_cast<int>(buffer.size())) == 1;
            buffer.clear();
        }
    }
    if (!buffer.empty()) {
        sent = sent && PQputCopyData(conn, buffer.data(), static_cast<int>(buffer.size())) == 1;
    }
    // A row that could not go out ends the copy as failed, so the server keeps none of them.
    PQputCopyEnd(conn, sent ? nullptr : "the rows could not be sent");
    ResultHandle finished(PQgetResult(conn));
    while (ResultHandle more { PQgetResult(conn) }) {
    }
    if (!finished || PQresultStatus(finished.get()) != PGRES_COMMAND_OK) {
        check_in_unit(finished.get(), statement, in_unit);
    }
}

StatementResult PostgresSession::run(const std::string& statement, const std::vector<Value>& params)
{
    // No savepoint of its own: a statement that fails inside a transaction ends it, and
    // the unit it belongs to is rolled back as a whole (commit() refuses it).
    const bool in_unit = in_transaction();
    auto result = execute(statement, params, false);
    auto state = [&] {
        const char* s = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
        return std::string(s ? s : "");
    };
    if (!in_unit && !result && reconnected_after_loss()) {
        result = execute(statement, params, false);
    } else if (!in_unit && result && PQresultStatus(result.get()) == PGRES_FATAL_ERROR
        && (state().rfind("57P", 0) == 0 || state().empty()) && reconnected_after_loss()) {
        result = execute(statement, params, false);
    }
    // A parameter that nothing around it types ("where :p is null") is taken as text;
    // inside a transaction the first attempt has already ended it.
    if (!in_unit && result && PQresultStatus(result.get()) == PGRES_FATAL_ERROR && state() == "42P18") {
        result = execute(statement, params, true);
    }
    check_in_unit(result.get(), statement, in_unit);

    StatementResult out;
    const auto status = PQresultStatus(result.get());
    if (status == PGRES_TUPLES_OK) {
        out.returns_rows = true;
        const int columns = PQnfields(result.get());
        const int rows = PQntuples(result.get());
        for (int c = 0; c < columns; ++c) {
            out.columns.emplace_back(PQfname(result.get(), c));
        }
        out.rows.reserve(static_cast<std::size_t>(rows));
        for (int r = 0; r < rows; ++r) {
            std::vector<Value> row;
            row.reserve(static_cast<std::size_t>(columns));
            for (int c = 0; c < columns; ++c) {
                row.push_back(cell_value(result.get(), r, c));
            }
            out.rows.push_back(std::move(row));
        }
    }
    const char* affected = PQcmdTuples(result.get());
    if (affected && *affected) {
        out.rows_affected = std::strtoll(affected, nullptr, 10);
    }
    return out;
}

} // namespace db
