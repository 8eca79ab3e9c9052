#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace rt::render {

/// Values by key within a budget: each value has a cost (its bytes, say), and adding one that
/// would pass the budget first drops the values used longest ago, one by one, until it fits. A
/// value costing more than the whole budget is kept alone, until the next add. `drop` releases a value that leaves,
/// by eviction or clear(); a pointer from find() or add() stays good until the next add() or clear().
template <class T>
class LruCache {
public:
    LruCache(std::size_t budget, std::function<void(T&)> drop) : m_budget(budget), m_drop(std::move(drop)) {}
    ~LruCache() { clear(); }
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    /// The value of the key, now the most recently used; nullptr when there is none.
    T* find(std::string_view key) {
        auto it = m_index.find(key);
        if (it == m_index.end()) return nullptr;
        m_order.splice(m_order.begin(), m_order, it->second);
        return &it->second->value;
    }
    /// Keeps a value under a key that find() did not know, making room for it first.
    T& add(std::string key, T value, std::size_t cost) {
        while (!m_order.empty() && m_cost + cost > m_budget) dropLast();
        m_order.push_front(Entry{std::move(key), std::move(value), cost});
        m_index.emplace(m_order.front().key, m_order.begin());
        m_cost += cost;
        return m_order.front().value;
    }
    void clear() {
        while (!m_order.empty()) dropLast();
    }
    std::size_t cost() const { return m_cost; }
    std::size_t size() const { return m_order.size(); }

private:
    struct Entry {
        std::string key;
        T value;
        std::size_t cost;
    };
    void dropLast() {
        Entry& last = m_order.back();
        m_drop(last.value);
        m_cost -= last.cost;
        m_index.erase(std::string_view(last.key));
        m_order.pop_back();
    }

    std::size_t m_budget;
    std::function<void(T&)> m_drop;
    std::size_t m_cost = 0;
    std::list<Entry> m_order;  // the most recently used first
    std::unordered_map<std::string_view, typename std::list<Entry>::iterator> m_index;  // keys live in m_order
};

} // namespace rt::render
