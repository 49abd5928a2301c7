#pragma once
// A map that is walked in the order its entries were added.
#include <map>
#include <utility>
#include <vector>

namespace hive {

/// Keys in insertion order, with lookups by key.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    /// Adds at the end; false (and nothing added) when the key is there already.
    bool Add(K key, V value) {
        if (_index.count(key)) return false;
        _index.emplace(key, _entries.size());
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }
    const V* Find(const K& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    bool Contains(const K& key) const { return _index.count(key) != 0; }
    size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    typename std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::map<K, size_t> _index;
};

}  // namespace hive
