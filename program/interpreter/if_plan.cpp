#include "interpreter/if_plan.h"

#include "core/text.h"
#include "vllib/vllib.h"

IfPlan PlanIf(std::span<const char* const> line) {
    IfPlan plan;
    const std::size_t count = line.size();
    // The words as C strings: a test reads one only as far as it needs.
    const auto words = [&line](std::size_t i) { return line[i] ? line[i] : ""; };
    // Fewer words than a condition and a command.
    if (count <= 3) {
        plan.usage = true;
        return plan;
    }
    plan.negate = EqualNoCase(words(1), "not");
    const std::size_t k = plan.negate ? 2 : 1;
    std::size_t commandStart = k + 2;
    if (EqualNoCase(words(k), "errorlevel")) {
        plan.test = IfPlan::Test::Errorlevel;
        if (k + 1 < count) TEXT2WORD(plan.number, words(k + 1));
    } else if (EqualNoCase(words(k), "exist")) {
        plan.test = IfPlan::Test::Exist;
        if (k + 1 >= count) {
            plan.usage = true;
            return plan;
        }
        plan.left = words(k + 1);
    } else {
        // "==" exactly, a blank on each side: "=" or "a==b" is no condition.
        if (k + 2 >= count || std::string_view(words(k + 1)) != "==" || count <= 4) {
            plan.usage = true;
            return plan;
        }
        plan.test = IfPlan::Test::Same;
        plan.left = words(k);
        plan.right = words(k + 2);
        commandStart = k + 3;
    }
    for (std::size_t i = commandStart; i < count; ++i) {
        plan.command += words(i);
        plan.command += ' ';
    }
    return plan;
}
