// Documents written as RTF and read back, and what an independent reader makes of them.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "RichTestSupport.h"
#include "ScratchDir.h"
#include "richtext/ObjectPacket.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"
#include "richtext/TextCodec.h"

namespace halvern {
namespace {

// Compares everything a document holds; pictures and objects by value.
void ExpectSameDoc(const RichDoc& a, const RichDoc& b) {
    EXPECT_EQ(a.defaultFont, b.defaultFont);
    ASSERT_EQ(a.paragraphs.size(), b.paragraphs.size());
    for (size_t p = 0; p < a.paragraphs.size(); ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(a.paragraphs[p].format, b.paragraphs[p].format);
        const auto& x = a.paragraphs[p].items;
        const auto& y = b.paragraphs[p].items;
        ASSERT_EQ(x.size(), y.size());
        for (size_t i = 0; i < x.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(x[i].kind, y[i].kind);
            EXPECT_EQ(test::Run({x[i].text, x[i].format}), test::Run({y[i].text, y[i].format}));
            EXPECT_EQ(!x[i].picture, !y[i].picture);
            EXPECT_EQ(!x[i].object, !y[i].object);
            if (x[i].picture && y[i].picture) {
                EXPECT_EQ(*x[i].picture, *y[i].picture);
            }
            if (x[i].object && y[i].object) {
                EXPECT_EQ(*x[i].object, *y[i].object);
            }
        }
    }
}

RichPicture PngPicture() {
    RichPicture p;
    p.format = PictureFormat::Png;
    p.data = test::TinyPng();
    p.pixelWidth = 2;
    p.pixelHeight = 2;
    p.width = 600;
    p.height = 450;
    return p;
}

RichDoc FormattedDoc() {
    RichDoc doc;
    doc.defaultFont = "DejaVu Sans";
    RichParagraph& first = doc.paragraphs.emplace_back();
    first.format.align = RichAlign::Centre;
    first.format.spaceAfter = 240;
    AppendRichText(first, "Title \xC3\xA9\xE2\x82\xAC \xCE\xB1 \xF0\x9F\x98\x80 {x}\\y", test::Fs(32));
    RichParagraph& second = doc.paragraphs.emplace_back();
    second.format.leftIndent = 1440;
    second.format.rightIndent = 360;
    second.format.firstIndent = -720;
    second.format.spaceBefore = 60;
    RichCharFormat all;
    all.font = "Odd;Name {1}";
    all.halfPoints = 18;
    all.bold = all.italic = all.underline = all.strike = true;
    all.colour = 0x123456;
    AppendRichText(second, "all formats", all);
    RichCharFormat up;
    up.script = RichScript::Super;
    up.colour = 0x0000FF;
    AppendRichText(second, "up", up);
    RichCharFormat down;
    down.script = RichScript::Sub;
    down.colour = 0x000000;
    AppendRichText(second, "down\ttab\xE2\x80\xA8line", down);
    RichParagraph& third = doc.paragraphs.emplace_back();
    third.format.align = RichAlign::Justify;
    AppendRichPicture(third, std::make_shared<const RichPicture>(PngPicture()));
    RichPicture jpeg;
    jpeg.format = PictureFormat::Jpeg;
    jpeg.data = std::string("\xFF\xD8\xFF\xE0 not really", 15);
    jpeg.width = 100;
    jpeg.height = 80;
    AppendRichPicture(third, std::make_shared<const RichPicture>(jpeg));
    doc.paragraphs.emplace_back().format.align = RichAlign::Right;  // an empty last paragraph
    return doc;
}

TEST(RtfRoundTrip, FormatsColoursAndPictures) {
    const RichDoc doc = FormattedDoc();
    const RtfReadResult read = ReadRtf(WriteRtf(doc));
    ASSERT_TRUE(read.ok) << read.error;
    ExpectSameDoc(doc, read.doc);
}

TEST(RtfRoundTrip, ObjectsKeepBytesNameAspectAndSize) {
    RichObject embedded;
    embedded.className = std::string(kKitObjectClass);
    embedded.fileName = "donn\xC3\xA9" "es {1}.dat";
    embedded.data = std::string("\0\xFF\x01{}\\ bytes", 12);
    embedded.aspect = ObjectAspect::Icon;
    embedded.width = 2000;
    embedded.height = 1000;
    embedded.result = PngPicture();
    RichObject linked = embedded;
    linked.kind = ObjectKind::Linked;
    linked.fileName = "/home/user/run.v2/spectrum.dat";
    linked.data.clear();
    linked.aspect = ObjectAspect::Content;
    linked.width = 1500;
    RichDoc doc;
    doc.defaultFont = "Arial";
    RichParagraph& p = doc.paragraphs.emplace_back();
    AppendRichText(p, "before ", {});
    AppendRichObject(p, std::make_shared<const RichObject>(embedded));
    AppendRichObject(p, std::make_shared<const RichObject>(linked));
    AppendRichText(p, " after", {});
    const RtfReadResult read = ReadRtf(WriteRtf(doc));
    ASSERT_TRUE(read.ok) << read.error;
    ExpectSameDoc(doc, read.doc);
}

// Found by fuzzing: pictures and objects are written without a format, so their fonts are no
// part of the font table.
TEST(RtfRoundTrip, OnlyTextNamesFonts) {
    RichDoc doc;
    RichCharFormat pictureFont;
    pictureFont.font = "Picture Font";
    AppendRichPicture(doc.paragraphs.emplace_back(), std::make_shared<const RichPicture>(PngPicture()),
                      pictureFont);
    const std::string written = WriteRtf(doc);
    EXPECT_EQ(written.find("Picture Font"), std::string::npos);
    EXPECT_EQ(WriteRtf(ReadRtf(written).doc), written);
}

// Found by fuzzing: a font name that is written empty (an object mark alone, blanks) names
// the default font, for the writer as for the reader, so a second save is the first.
TEST(RtfRoundTrip, FontNamesWrittenEmptyNameTheDefaultFont) {
    for (const char* name : {"\xEF\xBF\xBC", "\xE2\x80\xA8", "  ", "\x01", " Arial "}) {
        SCOPED_TRACE(name);
        RichDoc doc;
        doc.defaultFont = name;
        RichCharFormat run;
        run.font = name;
        AppendRichText(doc.paragraphs.emplace_back(), "x", run);
        AppendRichText(doc.paragraphs.back(), "y", RichCharFormat{});
        const std::string first = WriteRtf(doc);
        EXPECT_EQ(WriteRtf(ReadRtf(first).doc), first);
    }
    for (const std::string read : {"{\\rtf1\\deff0{\\fonttbl{\\f0 \\u65532?;}}x}",
                                   // found with it: a picture scaled to less than a twip
                                   "{\\rtf1 {\\pict\\jpegblip\\picw3\\picscalex0 e010}}"}) {
        const std::string first = WriteRtf(ReadRtf(read).doc);
        EXPECT_EQ(WriteRtf(ReadRtf(first).doc), first) << read;
    }
}

// Found by fuzzing: a destination word after a nested group opens nothing. Taken as a picture
// or object, its group's source held text the document had already read, and every write
// doubled it.
TEST(RtfRoundTrip, WordAfterNestedGroupIsNoDestination) {
    const struct {
        const char* rtf;
        const char* text;
    } cases[] = {
        {"{\\rtf{{f}\\pict}", "f"},
        {"{\\rtf{{f}\\pict\\wmetafile8 0102}}", "f0102"},
        {"{\\rtf{{a}{b}\\object{\\*\\objclass X}{\\result{\\pict\\wmetafile8 01}}}}", "ab"},
        {"{\\rtf x{{\\pict\\wmetafile8 0102}\\pict} y}", "x y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtf);
        const RtfReadResult read = ReadRtf(c.rtf);
        ASSERT_TRUE(read.ok) << read.error;
        EXPECT_EQ(RichPlainText(read.doc), c.text);
        const std::string written = WriteRtf(read.doc);
        const RtfReadResult again = ReadRtf(written);
        ASSERT_TRUE(again.ok) << again.error;
        EXPECT_EQ(RichPlainText(again.doc), c.text);
        EXPECT_EQ(WriteRtf(again.doc), written);
    }
}

TEST(RtfRoundTrip, ObjectPacketRefusesWhatIsNotWhole) {
    RichObject object;
    object.fileName = "a.txt";
    object.data = "abc";
    const std::string packet = PackObjectData(object);
    RichObject out;
    EXPECT_TRUE(UnpackObjectData(packet, out));
    EXPECT_EQ(out.data, "abc");
    for (size_t cut = 0; cut < packet.size(); ++cut) {
        RichObject partial;
        EXPECT_FALSE(UnpackObjectData(packet.substr(0, cut), partial)) << cut;
        EXPECT_TRUE(partial.data.empty());
    }
    EXPECT_FALSE(UnpackObjectData(packet + "x", out));
}

class UnrtfCheck : public test::ScratchDir {};

// Debian's unrtf reads what the writer writes. Its text mode writes Latin-1 and shows a
// character beyond code page 1252 as its '?' fallback (and knows nothing of tabs or the code
// page's own characters at 0x80..0x9F, so the text holds none).
TEST_F(UnrtfCheck, IndependentReaderGivesTheSameText) {
    if (std::system("command -v unrtf >/dev/null 2>&1") != 0) GTEST_SKIP() << "unrtf missing";
    RichDoc doc;
    doc.defaultFont = "Courier New";
    const std::vector<std::string> lines = {"Ostrel 2.2 log", "Caf\xC3\xA9 na\xC3\xAFve \xC3\x9F",
                                            "alpha \xCE\xB1 end", "braces {} and \\ back", ""};
    RichCharFormat red;
    red.colour = 0x0000FF;
    red.bold = true;
    for (size_t i = 0; i < lines.size(); ++i)
        AppendRichText(doc.paragraphs.emplace_back(), lines[i], i % 2 ? red : test::Fs(20));
    const std::string file = path("log.rtf");
    ASSERT_TRUE(WriteFileReplacing(file, WriteRtf(doc)));

    const std::string command = "unrtf --text --quiet '" + file + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    std::string output;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) output.append(buffer, n);
    const std::string rule = "-----------------\n";
    const size_t body = output.find(rule);
    ASSERT_NE(body, std::string::npos) << output;
    std::string text = Latin1ToUtf8(output.substr(body + rule.size()));

    std::string expected;
    for (const std::string& line : lines) expected += line + "\n";
    expected.replace(expected.find("\xCE\xB1"), 2, "?");
    expected.pop_back();  // the last paragraph has no paragraph mark
    while (!text.empty() && text.back() == '\n' && expected.back() != '\n') text.pop_back();
    EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace halvern
