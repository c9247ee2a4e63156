/*
 * A table-driven test of xml_fault, in which each case pairs some XML with a piece of the fault it
 * must give, or with an empty string when it must pass. One more test checks the text
 * package_fault gives for bytes that are not a ZIP archive.
 */
#include "xml_check.hpp"

#include <gtest/gtest.h>

namespace {

struct XmlCase {
    const char* xml;
    const char* fault; // a part of the expected fault, "" for sound XML
};

TEST(FuzzXmlCheck, FindsWhatWordWouldRefuse)
{
    const XmlCase cases[] = {
        {"<a/>", ""},
        {"<?xml version=\"1.0\"?><w:a xmlns:w=\"u\"><w:b w:c=\"&amp;&#12;&#x1F;\">&lt;t&gt;</w:b></w:a>", ""},
        {"<a xml:space=\"preserve\"> </a>", ""},
        {"", "No document element"},
        {"<a><b></a>", "mismatch"},
        {"<a>\x01</a>", "U+0001"},
        {"<a>\xef\xbf\xbe</a>", "U+FFFE"},
        {"<a>\xff</a>", "not UTF-8"},
        {"<a>R&D</a>", "ampersand"},
        {"<a>&#;</a>", "ampersand"},
        {"<a b=\"1\" b=\"2\"/>", "twice"},
        {"<w:a/>", "undeclared prefix in w:a"},
        {"<a xmlns:w=\"u\"><w:b/></a><!-- -->", ""},
        {"<a><b xmlns:w=\"u\"/><w:c/></a>", "undeclared prefix in w:c"},
        {"<a w:v=\"1\"/>", "undeclared prefix in w:v"},
    };
    for (const XmlCase& c : cases) {
        const std::string fault = zelto::fuzz::xml_fault(c.xml);
        // An empty piece demands no fault at all; otherwise only a substring is matched, so the
        // rest of pugixml's wording can vary.
        if (*c.fault == '\0')
            EXPECT_EQ(fault, "") << c.xml;
        else
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.xml << " gave: " << fault;
    }
}

TEST(FuzzXmlCheck, RefusesWhatIsNoPackage)
{
    EXPECT_EQ(zelto::fuzz::package_fault("not a zip"), "not a ZIP archive");
}

} // namespace
