#include "files/copy_plan.h"

#include "files/file_ops.h"
#include "core/text.h"

std::vector<std::string> SplitPlusSigns(std::vector<std::string> words, std::size_t capacity) {
    // The pieces are examined in turn: "a+b" leaves "+b" for the next round.
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        const std::size_t plus = word.find('+');
        if (plus == std::string::npos || word.size() == 1) continue;
        if (words.size() >= capacity) break;
        const std::size_t cut = plus == 0 ? 1 : plus;
        std::string rest = word.substr(cut);
        words[i].resize(cut);
        words.insert(words.begin() + std::ptrdiff_t(i) + 1, std::move(rest));
    }
    return words;
}

CopyPlan PlanCopy(const std::vector<std::string>& words) {
    CopyPlan plan;
    const std::size_t count = words.size();
    if (count < 2) {
        plan.usage = CopyPlan::Usage::AtOnce;
        return plan;
    }
    // "+" and switches are not sources.
    auto isSwitch = [&words](std::size_t i) { return words[i] == "+" || IsSwitch(words[i].c_str()); };

    // The destination follows the last source after the last "+".
    std::size_t start = 1;
    for (std::size_t i = 1; i < count; ++i) {
        if (words[i] == "+") {
            plan.concatenate = true;
            start = i + 1;
        }
    }
    std::size_t destIndex = start;
    while (destIndex < count && IsSwitch(words[destIndex].c_str())) ++destIndex;
    if (destIndex < count) ++destIndex;  // the last source
    while (destIndex < count && IsSwitch(words[destIndex].c_str())) ++destIndex;
    if (destIndex < count) plan.destination = words[destIndex];

    // Concatenated files are text unless a switch says otherwise.
    bool textMode = plan.concatenate;
    for (std::size_t i = 1; i < destIndex; ++i) {
        if (!isSwitch(i)) {
            plan.sources.push_back({words[i], textMode});
            continue;
        }
        const char* letter = words[i].c_str() + 1;
        if (EqualNoCase(letter, "a")) textMode = true;
        if (EqualNoCase(letter, "b")) textMode = false;
        if (i == count - 1) plan.usage = CopyPlan::Usage::AfterSources;
    }
    return plan;
}
