#pragma once
// ShownRows<T>: the items of one parent that the views were told of, in the order they were told.
// Only pointers into the model are kept (the model owns the items); the row of an item is found
// through a map built on first use after a change.

#include <unordered_map>
#include <vector>

namespace qtfront {

template <class T>
class ShownRows {
public:
    int Size() const { return static_cast<int>(m_rows.size()); }
    T* At(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    const std::vector<T*>& Rows() const { return m_rows; }

    int RowOf(const T* item) const {  // -1 when not shown
        if (!m_rowOfValid) {
            m_rowOf.clear();
            m_rowOf.reserve(m_rows.size());
            for (std::size_t row = 0; row < m_rows.size(); ++row) m_rowOf.emplace(m_rows[row], static_cast<int>(row));
            m_rowOfValid = true;
        }
        const auto found = m_rowOf.find(item);
        return found == m_rowOf.end() ? -1 : found->second;
    }

    void Erase(int row) {
        m_rows.erase(m_rows.begin() + row);
        m_rowOfValid = false;
    }
    void Assign(std::vector<T*> rows) {
        m_rows = std::move(rows);
        m_rowOfValid = false;
    }

private:
    std::vector<T*> m_rows;
    mutable std::unordered_map<const T*, int> m_rowOf;
    mutable bool m_rowOfValid = false;
};

}  // namespace qtfront
