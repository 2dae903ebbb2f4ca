// A printer that prints nothing and remembers what a job asked of it, and a
// prompter that answers confirmations from a script: the two ends of a
// print job in tests.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PrintContext.h"
#include "RecordingCanvas.h"

// The texts drawn on one page.
using PageTexts = std::vector<std::string>;

struct FakeDocument {
    std::string title;
    std::vector<PageTexts> pages;
};

class FakePrinter : public Printer {
public:
    // Every call in order: "A5", "title <t>", "begin", "page", "end".
    std::vector<std::string> calls;
    std::vector<FakeDocument> documents;
    // A device of 10 pixels per millimetre over an A5 sheet.
    RecordingCanvas canvas{10};

    void SetA5Portrait() override { calls.push_back("A5"); }
    void SetSides(Sides sides) override {
        calls.push_back(sides == Sides::LongEdge    ? "two-sided long edge"
                        : sides == Sides::ShortEdge ? "two-sided short edge"
                                                    : "sides as set up");
    }
    void SetTitle(const std::string& title) override {
        calls.push_back("title " + title);
        title_ = title;
    }
    void BeginDoc() override {
        calls.push_back("begin");
        EXPECT_FALSE(open_) << "a document began inside another";
        open_ = true;
        documents.push_back({title_, {}});
        StartPage();
    }
    void NewPage() override {
        calls.push_back("page");
        EXPECT_TRUE(open_) << "a new page outside a document";
        FlushPage();
        StartPage();
    }
    void EndDoc() override {
        calls.push_back("end");
        EXPECT_TRUE(open_) << "a document ended that was not begun";
        FlushPage();
        open_ = false;
    }
    Canvas& PageCanvas() override {
        EXPECT_TRUE(open_) << "drawing outside a document";
        return canvas;
    }

    // Titles of the documents, in order.
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const auto& d : documents) titles.push_back(d.title);
        return titles;
    }

private:
    void StartPage() { canvas.ops.clear(); }
    void FlushPage() {
        PageTexts texts;
        for (const auto& op : canvas.Texts()) texts.push_back(op.text);
        if (!documents.empty()) documents.back().pages.push_back(texts);
    }

    std::string title_;
    bool open_ = false;
};

class ScriptedPrompter : public Prompter {
public:
    // Confirmations take these answers in order (true is OK), then OK.
    explicit ScriptedPrompter(std::vector<bool> answers = {}) : answers_(answers.begin(), answers.end()) {}

    // Every box in order: confirmations as their text, information boxes
    // as "(i) " + text.
    std::vector<std::string> boxes;
    std::vector<std::string> confirmations;

    bool Confirm(const std::string& text) override {
        boxes.push_back(text);
        confirmations.push_back(text);
        if (answers_.empty()) return true;
        const bool answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    void Inform(const std::string& text) override { boxes.push_back("(i) " + text); }

private:
    std::deque<bool> answers_;
};

// A fake printer, a scripted prompter and the pauses a job took.
struct PrintRig {
    explicit PrintRig(std::vector<bool> answers = {}) : prompter(std::move(answers)) {}

    FakePrinter printer;
    ScriptedPrompter prompter;
    std::vector<int> pauses;

    PrintContext Context() {
        return PrintContext{printer,  prompter, [this](int ms) { pauses.push_back(ms); },
                            settings, calendar, printEvents};
    }
};
