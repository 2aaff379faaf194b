/*
 * Checks how the viewer's arguments become an address, an optional caption, a help file name and a
 * console flag. Good lines are parsed through the Parse helper and read back field by field, while
 * refused lines go through a table of arguments and the words their error must contain. The lists
 * hold no program name, so the first string is already an argument.
 */
#include "CommandLine.h"

#include "com/Error.h"

#include <gtest/gtest.h>

namespace {

using Pageview::CommandLine;

CommandLine Parse(std::vector<std::string> args) { return CommandLine::Parse(args); }

TEST(CommandLine, takes_the_address_with_optional_caption_and_help_topic) {
    const CommandLine plain = Parse({"file:///tmp/report.html"});
    EXPECT_EQ(plain.url, "file:///tmp/report.html");
    EXPECT_FALSE(plain.caption.has_value());
    EXPECT_EQ(plain.helpFileName, "");
    EXPECT_FALSE(plain.console);

    // Options stand on both sides of the address here, so the parser has to tell the address from
    // option values wherever it comes in the line.
    const CommandLine full = Parse({"--help-file", "reports.htm", "http://server/r", "--caption", "Container report"});
    EXPECT_EQ(full.url, "http://server/r");
    EXPECT_EQ(full.caption, "Container report");
    EXPECT_EQ(full.helpFileName, "reports.htm");
    EXPECT_FALSE(full.console);
}

TEST(CommandLine, console_asks_for_the_console_front_end_and_takes_no_value) {
    const CommandLine line = Parse({"--console", "u"});
    EXPECT_TRUE(line.console);
    EXPECT_EQ(line.url, "u");
}

TEST(CommandLine, an_empty_caption_is_still_a_caption) {
    // The caption is an optional, and an optional without a value does not equal "", so this
    // passes only when an empty caption was really stored.
    EXPECT_EQ(Parse({"--caption", "", "u"}).caption, "");
}

TEST(CommandLine, refuses_bad_lines_with_error_5_saying_why) {
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{}, "no address given"},
        {{"--caption", "x"}, "no address given"},
        {{"a", "b"}, "more than one address: 'b'"},
        {{"--zoom", "2", "u"}, "unknown option '--zoom'"},
        {{"u", "--help-file"}, "'--help-file' needs a value"},
    };
    for (const auto& c : cases) {
        try {
            CommandLine::Parse(c.args);
            // A line that is accepted is recorded as a failure without stopping the loop, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.says;
        } catch (const com::Error& error) {
            EXPECT_EQ(error.Number(), com::err::InvalidArgument);
            // A part of the description is enough, so the wording around it can change without
            // breaking the test.
            EXPECT_NE(error.Description().find(c.says), std::string::npos) << error.Description();
        }
    }
}

}  // namespace
