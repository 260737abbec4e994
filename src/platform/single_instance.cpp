// One running copy per program and user, found through a local socket in a private folder.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

#include "platform/services.h"

namespace qv {
namespace {

constexpr int kConnectWaitMs = 1000;
constexpr int kReplyWaitMs = 2000;
constexpr int kLockWaitMs = 5000;
const QByteArray kRaiseRequest = QByteArrayLiteral("raise\n");
const QByteArray kRaiseReply = QByteArrayLiteral("ok\n");

// A folder only this user can enter; anything else could be a trap laid by another user.
QString privateFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QDir(runtime).exists())
        return runtime;

    const uid_t uid = ::getuid();
    const QString folder = QStringLiteral("/tmp/quorvan-%1").arg(uid);
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        throw PlatformError(QStringLiteral("Cannot make the folder %1: %2")
                                .arg(folder, QString::fromLocal8Bit(std::strerror(errno))));
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != uid)
        throw PlatformError(QStringLiteral("The folder %1 does not belong to this user").arg(folder));
    if ((st.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0)
        throw PlatformError(QStringLiteral("Cannot make the folder %1 private").arg(folder));
    return folder;
}

QString socketPathFor(const QString& programName) {
    QString name = programName.toLower();
    name.replace(QRegularExpression(QStringLiteral("[^a-z0-9._-]")), QStringLiteral("_"));
    return privateFolder() + QStringLiteral("/quorvan-instance-") + name;
}

// Held while a copy looks for a running one and starts listening. A lock on an open file: the system
// lets it go however the holder ends, and taking it writes nothing to the disk (a lock file that is
// flushed costs a start on a disk-backed folder more than all the rest of it).
class StartLock {
  public:
    explicit StartLock(const QString& path) {
        const QByteArray native = QFile::encodeName(path);
        fd_ = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0)
            throw PlatformError(
                QStringLiteral("Cannot open %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        QElapsedTimer clock;
        clock.start();
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || clock.elapsed() >= kLockWaitMs) {
                ::close(fd_);
                throw PlatformError(QStringLiteral("Cannot lock %1: another copy is starting").arg(path));
            }
            ::usleep(5000);
        }
    }
    ~StartLock() { ::close(fd_); }
    StartLock(const StartLock&) = delete;
    StartLock& operator=(const StartLock&) = delete;

  private:
    int fd_ = -1;
};

// A socket of the system's own, watched by the event loop: no network library is loaded for it,
// which a start would pay for in time.
class Socket {
  public:
    explicit Socket(int fd = -1) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

bool addressOf(const QString& path, sockaddr_un& address) {
    const QByteArray native = QFile::encodeName(path);
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (native.isEmpty() || static_cast<size_t>(native.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
    return true;
}

// Waits until `fd` is ready for `events`, at most `ms`.
bool waitFor(int fd, short events, int ms) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        pollfd p{fd, events, 0};
        const int left = static_cast<int>(qMax<qint64>(0, ms - clock.elapsed()));
        const int got = ::poll(&p, 1, left);
        if (got > 0)
            return (p.revents & events) != 0;
        if (got == 0 || errno != EINTR)
            return false;
    }
}

class LocalSocketSingleInstance : public SingleInstance {
  public:
    ~LocalSocketSingleInstance() override {
        for (auto& [fd, client] : clients_) ::close(fd);
        stopListening();
    }

    // A guard that cannot be set up (no private folder, a socket path too long, a lock never
    // released) must not keep the program from starting: it runs unguarded and says why.
    bool Acquire(const QString& programName) override {
        try {
            return acquire(programName);
        } catch (const PlatformError& e) {
            std::fprintf(stderr, "%s: running without the single-instance guard: %s\n",
                         qPrintable(programName), e.what());
            return true;
        }
    }

  private:
    struct Client {
        std::unique_ptr<QSocketNotifier> notifier;
        QByteArray received;
    };

    bool acquire(const QString& programName) {
        const QString path = socketPathFor(programName);
        if (server_ && path_ == path)
            return true;
        sockaddr_un address{};
        if (!addressOf(path, address))
            throw PlatformError(QStringLiteral("Cannot listen on %1: the name is too long").arg(path));

        // Two copies starting at once must not both find no server and both listen.
        const StartLock lock(path + QStringLiteral(".lock"));

        if (askRunningCopyToRaise(address))
            return false;

        // Nobody answers: whatever socket file is left belongs to a copy that ended without
        // cleaning up.
        ::unlink(address.sun_path);
        Socket listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        if (listener.get() < 0 ||
            ::bind(listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::chmod(address.sun_path, 0600) != 0 || ::listen(listener.get(), 16) != 0)
            throw PlatformError(QStringLiteral("Cannot listen on %1: %2")
                                    .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        stopListening();
        serverFd_ = listener.release();
        path_ = path;
        server_ = std::make_unique<QSocketNotifier>(serverFd_, QSocketNotifier::Read);
        QObject::connect(server_.get(), &QSocketNotifier::activated, server_.get(),
                         [this] { acceptRequests(); });
        return true;
    }

    void stopListening() {
        if (!server_)
            return;
        // The name goes with the copy that listened on it.
        server_.reset();
        ::unlink(QFile::encodeName(path_).constData());
        ::close(serverFd_);
        serverFd_ = -1;
    }

    static bool askRunningCopyToRaise(const sockaddr_un& address) {
        const Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        if (socket.get() < 0)
            return false;
        if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            // A listener whose queue is full is still a running copy: it is given the while to take
            // this one.
            if (errno != EAGAIN && errno != EINPROGRESS)
                return false;
            int error = 0;
            socklen_t size = sizeof error;
            if (!waitFor(socket.get(), POLLOUT, kConnectWaitMs) ||
                ::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
                return false;
        }
        qsizetype sent = 0;
        while (sent < kRaiseRequest.size() && waitFor(socket.get(), POLLOUT, kReplyWaitMs)) {
            const ssize_t n = ::send(socket.get(), kRaiseRequest.constData() + sent,
                                     static_cast<size_t>(kRaiseRequest.size() - sent), MSG_NOSIGNAL);
            if (n < 0 && errno != EINTR && errno != EAGAIN)
                break;
            sent += qMax<ssize_t>(n, 0);
        }
        // A copy that answers late is still running: this one ends either way.
        if (waitFor(socket.get(), POLLIN, kReplyWaitMs)) {
            char reply[16];
            (void)::recv(socket.get(), reply, sizeof reply, 0);
        }
        return true;
    }

    void acceptRequests() {
        for (;;) {
            const int fd = ::accept4(serverFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            Client& client = clients_[fd];
            client.notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
            QObject::connect(client.notifier.get(), &QSocketNotifier::activated, client.notifier.get(),
                             [this, fd] { serve(fd); });
            serve(fd);  // the request may have arrived with the connection
        }
    }

    // Reads what a client sent; a raise request is answered and acted on, anything else ends it.
    void serve(int fd) {
        const auto at = clients_.find(fd);
        if (at == clients_.end())
            return;
        Client& client = at->second;
        bool ended = false;
        for (;;) {
            char buffer[256];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n > 0) {
                client.received.append(buffer, n);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            ended = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            break;
        }
        const qsizetype line = client.received.indexOf('\n');
        bool raise = false;
        if (line >= 0) {
            raise = client.received.left(line + 1) == kRaiseRequest;
            client.received.remove(0, line + 1);
            if (raise)
                (void)::send(fd, kRaiseReply.constData(), static_cast<size_t>(kRaiseReply.size()),
                             MSG_NOSIGNAL);
            else
                ended = true;
        }
        if (ended || client.received.size() > 4096) {
            // The notifier may be the sender of this call: it goes once control is back in the loop.
            client.notifier->setEnabled(false);
            client.notifier.release()->deleteLater();
            ::close(fd);
            clients_.erase(at);
        }
        if (raise && onActivateRequest)
            onActivateRequest();
    }

    QString path_;
    int serverFd_ = -1;
    std::unique_ptr<QSocketNotifier> server_;
    std::map<int, Client> clients_;
};

}  // namespace

std::unique_ptr<SingleInstance> makeLocalSocketSingleInstance() {
    return std::make_unique<LocalSocketSingleInstance>();
}

}  // namespace qv
