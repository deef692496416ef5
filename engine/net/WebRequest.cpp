#include "engine/net/WebRequest.h"

#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/net/Curl.h"
#include "engine/net/Url.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int MaxRedirects = 10;

using HeaderLines = std::unique_ptr<curl_slist, decltype(Curl::Functions::slist_free_all)>;

// The connections of one run. Its requests share it, since one may outlive the run's own state. The settings reach it
// as the game starts, the transfer library only with the first request.
struct Session {
    ~Session()
    {
        if (multi)
            Curl::Get().multi_cleanup(multi);
    }

    CURLM* Multi()
    {
        if (!multi) {
            [[maybe_unused]] static const CURLcode initialised = Curl::Get().global_init(CURL_GLOBAL_DEFAULT);
            multi = Curl::Get().multi_init();
        }
        return multi;
    }

    std::string caFile;
    std::vector<WebRequest::Transfer*> running;

private:
    CURLM* multi = nullptr;
};

struct Network {
    std::shared_ptr<Session> session = std::make_shared<Session>();
};

PerRun<Network> network;

// A line break would let a value from outside add headers of its own.
bool IsWellFormed(const HttpHeader& header)
{
    constexpr std::string_view Breaks("\r\n\0", 3);
    return (header.name + header.value).find_first_of(Breaks) == std::string::npos;
}

HeaderLines MakeHeaderLines(const std::vector<HttpHeader>& headers)
{
    // To curl "name:" means "leave this header out" and "name;" means "send it empty".
    curl_slist* lines = Curl::Get().slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : headers)
        lines = Curl::Get().slist_append(lines, (value.empty() ? name + ";" : name + ": " + value).c_str());
    return {lines, Curl::Get().slist_free_all};
}

bool IsDowngrade(const std::string& from, const std::string& to)
{
    return Url::Origin(from).value_or("").starts_with("https:") && !Url::Origin(to).value_or("").starts_with("https:");
}

bool IsLoopback(const std::string& url)
{
    const std::string origin = Url::Origin(url).value_or("");
    return Strings::Contains(origin, "://localhost:") || Strings::Contains(origin, "://127.0.0.1:");
}

} // namespace

class WebRequest::Transfer {
public:
    explicit Transfer(Message message) : message(std::move(message))
    {
        session->running.push_back(this);
        Send();
        // Curl writes a request only when its transfers are moved on: moved now, one on a kept connection is on its
        // way at once, and its reply can be there by the next frame's I/O rather than the one after. What ends here
        // is still ended there, by Poll.
        if (refusal.empty()) {
            int running = 0;
            Curl::Get().multi_perform(session->Multi(), &running);
        }
    }

    ~Transfer()
    {
        Leave();
        Curl::Get().easy_cleanup(handle);
    }

    // Called in each I/O phase, so that even a request that could not be sent ends there.
    void EndIfRefused()
    {
        if (!refusal.empty())
            End(refusal);
    }

    void OnExchangeEnded(CURLcode result)
    {
        Curl::Get().multi_remove_handle(session->Multi(), handle);
        if (result != CURLE_OK)
            return End(Curl::Get().easy_strerror(result));

        long status = 0;
        const char* location = nullptr;
        Curl::Get().easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        Curl::Get().easy_getinfo(handle, CURLINFO_REDIRECT_URL, &location);
        if (location)
            return Redirect(status, location);
        statusCode = static_cast<int>(status);
        End("");
    }

    std::optional<std::string> ResponseHeader(const std::string& name) const
    {
        curl_header* header = nullptr;
        if (Curl::Get().easy_header(handle, name.c_str(), 0, CURLH_HEADER, -1, &header) != CURLHE_OK)
            return std::nullopt;
        return header->value;
    }

    const std::string& Address() const { return message.url; }

    bool isDone = false;
    int statusCode = 0;
    std::string error;
    std::string body;

private:
    void Send()
    {
        if (!Url::IsWebAddress(message.url)) {
            refusal = "Not an http or https address";
        } else if (!std::ranges::all_of(message.headers, IsWellFormed)) {
            refusal = "Malformed request header";
        } else {
            Curl::Get().easy_reset(handle);
            DescribeConnection();
            DescribeMessage();
            Curl::Get().multi_add_handle(session->Multi(), handle);
        }
    }

    void DescribeConnection()
    {
        Curl::Get().easy_setopt(handle, CURLOPT_PRIVATE, this);
        Curl::Get().easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        Curl::Get().easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Curl::Get().easy_setopt(handle, CURLOPT_WRITEDATA, this);
        // This only replaces the system's bundle file: its folder of roots is still consulted.
        if (!session->caFile.empty())
            Curl::Get().easy_setopt(handle, CURLOPT_CAINFO, session->caFile.c_str());
        if (IsLoopback(message.url))
            Curl::Get().easy_setopt(handle, CURLOPT_PROXY, "");
    }

    void DescribeMessage()
    {
        headerLines = MakeHeaderLines(message.headers);
        Curl::Get().easy_setopt(handle, CURLOPT_URL, message.url.c_str());
        Curl::Get().easy_setopt(handle, CURLOPT_HTTPHEADER, headerLines.get());
        if (message.method == "GET")
            return;
        Curl::Get().easy_setopt(handle, CURLOPT_CUSTOMREQUEST, message.method.c_str());
        Curl::Get().easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(message.body.size()));
        Curl::Get().easy_setopt(handle, CURLOPT_POSTFIELDS, message.body.data());
    }

    // Done here because curl's own following would hand our headers to any host.
    void Redirect(long status, std::string location)
    {
        // The redirect's own body is no reply.
        body.clear();
        if (++redirects > MaxRedirects)
            return End("Too many redirects");
        const bool isSameOrigin = Url::IsSameOrigin(message.url, location);
        if (!isSameOrigin && message.redirects == Redirects::WithinOrigin)
            return End("Redirected away from the origin to " + Url::Origin(location).value_or("a non-web address"));
        if (IsDowngrade(message.url, location))
            return End("Redirected from https to http");
        if (!isSameOrigin)
            message.headers.clear();
        const bool keepsMethod = status == 307 || status == 308;
        if (!keepsMethod)
            message.method = "GET";
        message.url = std::move(location);
        Send();
    }

    void End(std::string failure)
    {
        error = std::move(failure);
        isDone = true;
        Leave();
    }

    void Leave()
    {
        Curl::Get().multi_remove_handle(session->Multi(), handle);
        std::erase(session->running, this);
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self)
    {
        Transfer& transfer = *static_cast<Transfer*>(self);
        std::string& body = transfer.body;
        if (body.size() + count > transfer.message.maxBodySize)
            return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    std::shared_ptr<Session> session = network->session;
    CURL* handle = Curl::Get().easy_init();
    Message message;
    HeaderLines headerLines{nullptr, Curl::Get().slist_free_all};
    std::string refusal;
    int redirects = 0;
};

WebRequest::WebRequest(Message message) : transfer(std::make_unique<Transfer>(std::move(message))) {}

WebRequest::~WebRequest() = default;

bool WebRequest::IsDone() const
{
    return transfer->isDone;
}

const std::string& WebRequest::Error() const
{
    return transfer->error;
}

int WebRequest::StatusCode() const
{
    return transfer->statusCode;
}

bool WebRequest::IsSuccess() const
{
    return IsDone() && Error().empty() && StatusCode() < 400;
}

const std::string& WebRequest::FinalUrl() const
{
    return transfer->Address();
}

std::optional<std::string> WebRequest::ResponseHeader(std::string_view name) const
{
    return transfer->ResponseHeader(std::string(name));
}

const std::string& WebRequest::Body() const
{
    return transfer->body;
}

void Net::SetExtraRoots(const std::string& caFile)
{
    network->session->caFile = caFile;
}

void Net::Poll()
{
    if (!IsBusy())
        return;
    Session& session = *network->session;
    for (WebRequest::Transfer* transfer : std::vector(session.running))
        transfer->EndIfRefused();

    int count = 0;
    Curl::Get().multi_perform(session.Multi(), &count);
    while (const CURLMsg* news = Curl::Get().multi_info_read(session.Multi(), &count)) {
        WebRequest::Transfer* transfer = nullptr;
        Curl::Get().easy_getinfo(news->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->OnExchangeEnded(news->data.result);
    }
}

bool Net::IsBusy()
{
    return network.IfMade() && !network->session->running.empty();
}

void Net::WaitForActivity(std::chrono::milliseconds limit)
{
    if (IsBusy())
        Curl::Get().multi_poll(network->session->Multi(), nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

} // namespace Engine
