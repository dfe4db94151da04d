#pragma once

namespace Quillane::Server {

class AccountService;
class Router;

// Binds the account and device endpoints to their paths.
void RegisterAccountRoutes(Router& router, AccountService& service);

} // namespace Quillane::Server
