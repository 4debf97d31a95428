#pragma once

#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

// What a query brought: no answer, one, or several. No answer is never 0: slot 0 is a real place.
template <class T>
class Answer {
public:
    bool answered() const { return m_first.has_value(); }
    // Whether the query found two or more listeners when it was sent, even if some were removed before their turn or
    // declined: that is still the answer of a crowd, not of the one listener a query expects.
    bool several() const { return m_listeners > 1; }

    // The answer of a query that has one listener. With several it is that of the first to register.
    const std::optional<T>& value() const { return m_first; }
    T valueOr(T fallback) const { return m_first.value_or(std::move(fallback)); }
    T orNull() const requires std::is_pointer_v<T> { return m_first.value_or(nullptr); }

    std::vector<T> all() const {
        std::vector<T> answers = m_others;
        if (m_first)
            answers.insert(answers.begin(), *m_first);
        return answers;
    }

    // A yes-or-no query has one listener, and this is its answer; no answer is no. Several listeners count as yes
    // whatever they say: a caller that gathers them reads anyYes() or all() instead.
    explicit operator bool() const requires std::is_same_v<T, bool> { return several() || m_first.value_or(false); }

    // Whether any listener said yes.
    bool anyYes() const requires std::is_same_v<T, bool> {
        return m_first.value_or(false) || std::ranges::find(m_others, true) != m_others.end();
    }

    void reached(size_t listeners) { m_listeners = listeners; }

    void add(T answer) {
        if (m_first)
            m_others.push_back(std::move(answer));
        else
            m_first = std::move(answer);
    }

private:
    std::optional<T> m_first;
    std::vector<T> m_others;
    size_t m_listeners = 0;
};

// A command has no answer.
template <>
class Answer<void> {};
