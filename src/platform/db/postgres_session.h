#pragma once

#include "platform/db/engine.h"
#include "platform/db/error.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct pg_conn;
struct pg_result;

namespace db {

// Where a PostgreSQL server is and who logs in. The password is empty unless a caller
// names one: libpq then takes it from its password file (PGPASSFILE or ~/.pgpass).
struct ServerAddress {
    std::string host;
    std::string port; // empty: libpq's default
    std::string user;
    std::string password;
    int connect_timeout = 15;

    // "host", "host:port" or "host,port", as a Data Source names a server.
    static ServerAddress from_data_source(const std::string& data_source);
    std::string display() const; // host[:port], for messages
};

// One libpq session on one database of the server. A statement is one round trip, the
// transaction's opening travelling with its first statement: a statement that fails
// inside a transaction ends the transaction, whose unit is then rolled back whole.
// Every C call's failure becomes a DbError.
class PostgresSession final {
public:
    // `database` is the server's name of the catalogue; `catalogue` the name callers use.
    PostgresSession(const ServerAddress& server, const std::string& database, const std::string& catalogue);
    ~PostgresSession();
    PostgresSession(const PostgresSession&) = delete;
    PostgresSession& operator=(const PostgresSession&) = delete;

    const std::string& database() const { return m_database; }

    StatementResult run(const std::string& statement, const std::vector<Value>& params = {});
    void exec(const std::string& statement) { run(statement); }
    // Rows into a table by COPY, the server's bulk path: one request for them all.
    void copy_rows(const std::string& table, const std::vector<std::string>& columns,
        const std::vector<std::vector<Value>>& rows);
    // A statement without parameters: savepoints, settings.
    void command(const std::string& statement);

    // Opens a transaction that holds the database's write lock. Nothing is sent yet: the
    // opening goes with the transaction's first statement, in the same request.
    void begin();
    // A transaction that sent no statement ends without a request.
    void commit();
    void rollback();
    bool in_transaction() const;
    // A transaction that a failed statement has ended: only a rollback is left to it.
    bool transaction_failed() const;
    // What ended it: the failed statement's message.
    const std::string& failure() const { return m_failure; }

    // Requests sent to the server so far, and how often the session found it again
    // after losing it (a restore ends every session on its database).
    std::int64_t round_trips() const { return m_round_trips; }
    int reconnects() const { return m_reconnects; }
    // Connections this process has asked of any server so far, every session and every
    // reconnect: each costs a login (a new server process) of hundreds of milliseconds.
    static std::int64_t connections_made();

private:
    struct Closer {
        void operator()(pg_conn* c) const;
    };
    struct ResultClearer {
        void operator()(pg_result* r) const;
    };
    using ResultHandle = std::unique_ptr<pg_result, ResultClearer>;

    struct Bound; // a statement's parameters as libpq takes them

    ResultHandle execute(const std::string& statement, const std::vector<Value>& params, bool texts_typed);
    // The statement behind the transaction's opening, in one request; throws the
    // opening's failure as the statement's own.
    ResultHandle execute_opened(const std::string& statement, const Bound& bound);
    // Every result of the opening and the statement (none where the session was lost).
    std::vector<ResultHandle> pipeline(const std::string& statement, const Bound& bound);
    // The result's failure as a DbError, or none when it succeeded.
    void check(pg_result* result, const std::string& statement) const;
    // The same, where a failure inside a transaction is what ended it.
    void check_in_unit(pg_result* result, const std::string& statement, bool in_unit);
    bool reconnected_after_loss();

    std::string m_database;
    std::string m_catalogue;
    std::string m_server;
    std::unique_ptr<pg_conn, Closer> m_conn;
    std::int64_t m_round_trips = 0;
    int m_reconnects = 0;
    std::string m_failure;
    bool m_opening = false; // begun, and nothing sent yet
};

// The server's own number for an SQLSTATE: its five characters, six bits each.
int sqlstate_code(const std::string& sqlstate);
// The kind of failure behind an SQLSTATE.
ErrorKind postgres_error_kind(const std::string& sqlstate);

} // namespace db
