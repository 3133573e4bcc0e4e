#pragma once

#include <functional>
#include <string>
#include <vector>

namespace forms {

// The lines of a list box, combo box or memo; every change tells the owning control.
class StringList final {
public:
    explicit StringList(std::function<void()> changed) : m_changed(std::move(changed)) {}
    StringList(const StringList&) = delete;
    StringList& operator=(const StringList&) = delete;

    int count() const { return static_cast<int>(m_items.size()); }
    bool empty() const { return m_items.empty(); }
    const std::string& operator[](int index) const;   // std::out_of_range outside
    const std::vector<std::string>& items() const { return m_items; }
    int index_of(const std::string& s) const;           // -1 when absent

    void add(std::string s);
    void insert(int index, std::string s);
    void set(int index, std::string s);
    void remove(int index);
    void clear();
    void assign(std::vector<std::string> items);
    // The lines each followed by "\r\n", as the platform joins them.
    std::string text() const;
    void set_text(const std::string& text);   // splits at "\r\n" or "\n"

private:
    void check(int index) const;
    std::vector<std::string> m_items;
    std::function<void()> m_changed;
};

}  // namespace forms
