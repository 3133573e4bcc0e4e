/*
 * Checks and stores user passwords in the microsoft_sql table, moving a row from the old
 * arithmetic encoding to a libsodium hash when its password first matches. check_password reads
 * the row and branches on pwhash: if it is filled, verify decides; if it is empty, the typed text
 * is encoded with either role digit and compared with loginfo. Both forms of loginfo give up the
 * role by the same arithmetic, so is_moderator and moderator_count need not know which one a row
 * holds. The caller lends one db::Query, which is cleared before each statement, and must pass the
 * same OldKey that the stored rows were encoded with.
 */
#include "session/Passwords.h"

#include "platform/db/error.h"
#include "platform/db/query.h"
#include "platform/ini/ini_file.h"

#include <sodium.h>

#include <charconv>
#include <limits>
#include <stdexcept>

namespace passwords {

namespace {

// What the login and the change of password say of a password that is no number.
const char* const kNotANumber = "رمز عبور بايد عدد باشد";

// The platform's whole-number conversion: an optional sign and digits, 32 bits. The text
// is a password: the error names no part of it.
std::int64_t whole_number(const std::string& text)
{
    std::int32_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(first, last, value);
    // from_chars stops at the first character it cannot use, so end has to reach last: "12a" is
    // refused, as are an empty text, blanks and a number beyond 32 bits.
    if (first == last || error != std::errc() || end != last)
        throw db::DbError(db::ErrorKind::Conversion, 0, kNotANumber);
    return value;
}

std::string text_of(db::Query& query, const char* column)
{
    return query.field(column).as_string();
}

// Lines are appended to the statement text, so whatever the query ran before has to be cleared or
// it would run into the next statement.
void prepare(db::Query& query)
{
    query.close();
    query.sql().clear();
}

void init_library()
{
    // sodium_init returns 1 when the library is already set up; only a negative result is a
    // failure, so hash and verify can both call this every time.
    if (sodium_init() < 0)
        throw std::runtime_error("رمز عبور بررسي نشد\nthe password library cannot be initialised");
}

}  // namespace

OldKey old_key(const ini::IniFile& settings)
{
    OldKey key;
    key.offset = settings.read_integer("Setting", "pwoffset", 13);
    key.factor = settings.read_integer("Setting", "pwfactor", 7);
    // Decode_pass divides by the factor, so 0 must not get through. An offset of 0 passes, as it
    // is only added and subtracted.
    if (key.factor <= 0 || key.offset < 0)
        throw std::runtime_error("کليدهاي pwoffset و pwfactor در Setting.ini بايد عدد صحيح مثبت باشند");
    return key;
}

std::int64_t password_number(const std::string& text)
{
    return whole_number(text);
}

std::string Encode_pass(const std::string& password, char role_digit, OldKey key)
{
    const std::int64_t p = password_number(password);
    // With offset 13 and factor 7, password 1234 gives 1247, then 8736, then v = 61159. Role '1'
    // makes w = 611591, and the stored text is 611598.
    const std::int64_t v = ((p + key.offset) * key.factor + key.factor) * key.factor + key.factor;
    const std::int64_t w = v * 10 + (role_digit - '0');
    return std::to_string(w + key.factor);
}

std::string Decode_pass(const std::string& stored, OldKey key)
{
    // Undoes Encode_pass from the last step back: 611598 gives 611591, dropping the role digit
    // leaves 61159, then 8736, 1247 and finally 1234. The divisions come out even only with the
    // key used for encoding.
    const std::int64_t x = db::to_int64(stored) - key.factor;
    const std::int64_t y = x / 10;
    const std::int64_t z = (y - key.factor) / key.factor;
    const std::int64_t q = (z - key.factor) / key.factor;
    return std::to_string(q - key.offset);
}

bool is_moderator(const std::string& loginfo, OldKey key)
{
    std::int64_t stored = 0;
    auto [end, error] = std::from_chars(loginfo.data(), loginfo.data() + loginfo.size(), stored);
    if (loginfo.empty() || error != std::errc() || end != loginfo.data() + loginfo.size())
        return false;
    // Taking the factor off brings the role back into the last digit: with factor 7, both 611598
    // and the bare marker 8 leave a 1 there.
    return (stored - key.factor) % 10 == 1;
}

std::string role_marker(bool moderator, OldKey key)
{
    // Every real encoding is at least three digits longer than this.
    return std::to_string((moderator ? 1 : 0) + key.factor);
}

std::string hash(const std::string& password)
{
    init_library();
    // The number is hashed, not the typed text, so "0012" and "12" are the same password, as they
    // are in the old encoding. verify must build its text in the same way.
    const std::string canonical = std::to_string(password_number(password));
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, canonical.data(), canonical.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw std::runtime_error("رمز عبور ذخيره نشد\nout of memory while hashing a password");
    // The result is zero-terminated text that carries its own salt and cost limits, so verify
    // needs no other column and hashes made with other limits still check.
    return out;
}

bool verify(const std::string& stored_hash, const std::string& password)
{
    init_library();
    const std::string canonical = std::to_string(password_number(password));
    return crypto_pwhash_str_verify(stored_hash.c_str(), canonical.data(), canonical.size()) == 0;
}

std::optional<StoredUser> read_user(db::Query& query, const std::string& logid)
{
    prepare(query);
    query.sql().add("select \"loginfo\", \"pwhash\", \"setting\", \"doc\", \"rep\", \"tools\" from \"microsoft_sql\"");
    query.sql().add("where \"logid\" = :logid");
    query.param("logid") = logid;
    query.open();
    if (query.is_empty()) {
        query.close();
        return std::nullopt;
    }
    // The values are copied out before the query closes; check_password then hands the same query
    // on to set_password.
    StoredUser user { text_of(query, "loginfo"), text_of(query, "pwhash"), text_of(query, "setting"),
                      text_of(query, "doc"),     text_of(query, "rep"),    text_of(query, "tools") };
    query.close();
    return user;
}

bool user_exists(db::Query& query, const std::string& logid)
{
    prepare(query);
    query.sql().add("select * from \"microsoft_sql\" where \"logid\" = :logid");
    query.param("logid") = logid;
    query.open();
    const bool found = !query.is_empty();
    query.close();
    return found;
}

int moderator_count(db::Query& query, OldKey key)
{
    prepare(query);
    query.sql().add("select \"loginfo\" from \"microsoft_sql\"");
    query.open();
    int count = 0;
    for (; !query.eof(); query.next())
        if (is_moderator(query.field(0).as_string(), key))
            ++count;
    query.close();
    return count;
}

bool check_password(db::Query& query, const std::string& logid, const std::string& password, OldKey key)
{
    // Called for its exception alone: text that is no number is reported as such before the user
    // is looked up, whether or not the user exists.
    password_number(password);
    const auto user = read_user(query, logid);
    if (!user)
        return false;
    if (!user->pwhash.empty())
        return verify(user->pwhash, password);
    // The stored role is not known beforehand, so both digits are tried; the one that matches is
    // also the role written back with the new hash.
    for (const char role : { '1', '0' }) {
        if (user->loginfo == Encode_pass(password, role, key)) {
            set_password(query, logid, password, role == '1', key);
            return true;
        }
    }
    return false;
}

void set_password(db::Query& query, const std::string& logid, const std::string& password, bool moderator,
                  OldKey key)
{
    // Hashing can throw, so it comes before the query is touched. One update then writes marker
    // and hash together, so a row cannot end up with the new form of one and the old form of the
    // other.
    const std::string stored = hash(password);
    prepare(query);
    query.sql().add("update \"microsoft_sql\" set \"loginfo\" = :loginfo, \"pwhash\" = :pwhash");
    query.sql().add("where \"logid\" = :logid");
    query.param("loginfo") = role_marker(moderator, key);
    query.param("pwhash") = stored;
    query.param("logid") = logid;
    query.exec_sql();
    query.close();
}

}  // namespace passwords
