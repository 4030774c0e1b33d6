/*
 * Splits an except line into the patterns to hide and the command to run, working on a copy of the
 * words whose parentheses become blanks that Trimmed then cuts.
 */
#include "files/except_plan.h"

namespace {

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

ExceptPlan PlanExcept(const std::vector<std::string>& words) {
    ExceptPlan plan;
    std::vector<std::string> list = words;
    if (list.size() < 2 || list[1][0] != '(') {
        plan.usage = true;
        return plan;
    }
    // The list runs to the first word that ends in ")": "(a b)" and "( a b )"
    // name the same files.
    list[1][0] = ' ';
    // 0 can mean "no closing word yet" because the scan starts at 1, past the command word.
    std::size_t last = 0;
    for (std::size_t i = 1; i < list.size() && last == 0; ++i) {
        if (!list[i].empty() && list[i].back() == ')') {
            list[i].back() = ' ';
            last = i;
        }
    }
    if (last == 0 || last + 1 >= list.size()) {
        plan.usage = true;
        return plan;
    }
    // "(a", "b)", "del", "x" gives last = 2, patterns "a" and "b", command "del x "; a lone "("
    // trims to nothing and is dropped.
    for (std::size_t i = 1; i <= last; ++i) {
        std::string pattern = Trimmed(list[i]);
        if (!pattern.empty()) plan.patterns.push_back(std::move(pattern));
    }
    for (std::size_t i = last + 1; i < list.size(); ++i) plan.command += list[i] + ' ';
    return plan;
}
