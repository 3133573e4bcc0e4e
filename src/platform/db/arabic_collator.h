#pragma once

#include <memory>
#include <string_view>

struct UCollator;

namespace db {

// The comparison behind the collation "Arabic_CS_AI": letters and case count, Arabic
// diacritics do not; yeh and kaf in their Arabic and Persian forms stay different.
class ArabicCollator final {
public:
    ArabicCollator();
    ~ArabicCollator();
    ArabicCollator(const ArabicCollator&) = delete;
    ArabicCollator& operator=(const ArabicCollator&) = delete;

    static constexpr const char* name = "Arabic_CS_AI";

    int compare(std::string_view a, std::string_view b) const; // <0, 0, >0

private:
    struct Closer {
        void operator()(UCollator* c) const;
    };
    std::unique_ptr<UCollator, Closer> m_collator;
};

} // namespace db
