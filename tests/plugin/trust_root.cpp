// Makes Wine trust the test server's certificate: "add file.der" puts it into the
// current user's root store, "remove" takes every test certificate out of the user's
// and the machine's root stores again.
#include <windows.h>
#include <wincrypt.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

const char kTestIssuer[] = "Quillon test server";

class RootStore {
public:
    explicit RootStore(DWORD location)
        : m_store(CertOpenStore(CERT_STORE_PROV_SYSTEM_REGISTRY_A, 0, 0, location, "Root"))
    {
    }
    ~RootStore()
    {
        if (m_store) CertCloseStore(m_store, 0);
    }
    RootStore(const RootStore&) = delete;
    RootStore& operator=(const RootStore&) = delete;

    HCERTSTORE Get() const { return m_store; }

private:
    HCERTSTORE m_store;
};

bool IsTestCertificate(PCCERT_CONTEXT certificate)
{
    char organisation[256] = {};
    CertGetNameStringA(certificate, CERT_NAME_ATTR_TYPE, 0, const_cast<char*>(szOID_ORGANIZATION_NAME),
                       organisation, sizeof organisation);
    return std::strcmp(organisation, kTestIssuer) == 0;
}

int Add(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<BYTE> der{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const RootStore store(CERT_SYSTEM_STORE_CURRENT_USER);
    if (der.empty() || !store.Get()) return 1;
    return CertAddEncodedCertificateToStore(store.Get(), X509_ASN_ENCODING, der.data(),
                                            static_cast<DWORD>(der.size()), CERT_STORE_ADD_REPLACE_EXISTING,
                                            nullptr)
               ? 0
               : 1;
}

PCCERT_CONTEXT FirstTestCertificate(HCERTSTORE store)
{
    PCCERT_CONTEXT certificate = nullptr;
    while ((certificate = CertEnumCertificatesInStore(store, certificate))) {
        if (IsTestCertificate(certificate)) return certificate;
    }
    return nullptr;
}

// Each removal starts the search afresh: a deletion ends the enumeration it was found in.
void RemoveFrom(DWORD location)
{
    const RootStore store(location);
    if (!store.Get()) return;
    while (PCCERT_CONTEXT certificate = FirstTestCertificate(store.Get())) {
        if (!CertDeleteCertificateFromStore(certificate)) return;  // frees the context either way
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "add") == 0) return Add(argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "remove") == 0) {
        RemoveFrom(CERT_SYSTEM_STORE_CURRENT_USER);
        RemoveFrom(CERT_SYSTEM_STORE_LOCAL_MACHINE);
        return 0;
    }
    std::fputs("usage: trust_root add file.der | trust_root remove\n", stderr);
    return 2;
}
