// A stand-in for the application's web server, grown out of the loopback HTTP server:
// pages answer by name ("RequestWebPort.aspx", "login.aspx", "headimg/5.jpg") with
// scripted bodies or files, unscripted pages answer 404, and every call is kept with its
// form fields decoded, so a test reads what the client sent as the server would.
//
//   peers::WebStandIn web;
//   web.start();                                  // "RequestWebPort.aspx" answers web.port()
//   web.answer("login.aspx", R"({"result":0})");
//   ... client configured with web.webSvr() ...
//   web.waitForCalls("login.aspx", 1, 5s);
//   EXPECT_EQ(web.callsTo("login.aspx")[0].field("password"), "a&b");
#pragma once

#include "peers/HttpTestServer.h"

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace peers {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// One request as the web server saw it.
struct WebCall {
    std::string page; // the path without its leading "/"
    std::string method; // "GET" or "POST"
    std::string body;
    HttpHeaderList headers;
    FormFields fields; // the body read as a url-encoded form, in order

    // The first field of that name ("" when absent); count how often a name appears.
    std::string field(const std::string& name) const;
    size_t fieldCount(const std::string& name) const;
    std::string header(const std::string& name) const;
    bool hasHeader(const std::string& name) const;
};

class WebStandIn {
public:
    WebStandIn();

    bool start();
    void stop();
    int port() const { return m_http.port(); }
    // "http://127.0.0.1:<port>": the WebSvr of a server entry pointing here.
    std::string webSvr() const;

    // The answer of a page by name; replaces an earlier one.
    void answer(const std::string& page, const std::string& body, int status = 200);
    void answer(const std::string& page, HttpTestReply reply);
    // The port page answers this number instead of the server's own port.
    void answerPort(const std::string& body);
    void forget(const std::string& page);

    std::vector<WebCall> calls() const;
    std::vector<WebCall> callsTo(const std::string& page) const;
    std::vector<std::string> pages() const; // every call's page, in order
    bool waitForCalls(size_t count, std::chrono::milliseconds timeout) const;

    HttpTestServer& http() { return m_http; }

    // "a=1&b=x%26y" as [("a","1"), ("b","x&y")].
    static FormFields parseForm(const std::string& body);

private:
    HttpTestReply replyFor(const HttpTestRequest& request);

    HttpTestServer m_http;
    mutable std::mutex m_mutex;
    std::map<std::string, HttpTestReply> m_pages;
};

} // namespace peers
