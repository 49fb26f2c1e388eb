#pragma once

#include <stdexcept>
#include <utility>

namespace corvantile {

// The installed answers of one prompts interface: the view layer's by default, a test's own while it runs.
template <typename Answers> class PromptSeam
{
public:
    PromptSeam(const PromptSeam &) = delete;
    PromptSeam &operator=(const PromptSeam &) = delete;

    // The installed answers; throws std::logic_error when none are installed.
    [[nodiscard]] static Answers &current()
    {
        if (!_installed)
            throw std::logic_error("no prompts installed: build the route table or install a test's answers");
        return *_installed;
    }
    // The installed answers, or nullptr.
    [[nodiscard]] static Answers *installed() { return _installed; }
    // Installs the answers (nullptr: none); returns the ones installed before.
    static Answers *install(Answers *answers) { return std::exchange(_installed, answers); }
    // Installs the given answers only when none are installed.
    static void installDefault(Answers *answers)
    {
        if (!_installed)
            _installed = answers;
    }

protected:
    PromptSeam() = default;
    // Answers that go away are no longer installed.
    ~PromptSeam()
    {
        if (_installed && static_cast<PromptSeam *>(_installed) == this)
            _installed = nullptr;
    }

private:
    static inline Answers *_installed = nullptr;
};

} // namespace corvantile
