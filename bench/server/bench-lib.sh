# What the service's load scripts share; sourced, not run.

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

# write_nginx_conf FOLDER PORT WORKERS: nginx serving FOLDER/html on the
# loopback PORT with WORKERS processes, keeping every file of its own under
# FOLDER, with no access log (the service's runs keep none either).
write_nginx_conf() {
  mkdir -p "$1/logs" "$1/html"
  cat >"$1/nginx.conf" <<NGINX
daemon off;
worker_processes $3;
error_log $1/logs/error.log;
pid $1/nginx.pid;
events { worker_connections 4096; }
http {
  access_log off;
  keepalive_requests 1000000;
  client_body_temp_path $1/body;
  proxy_temp_path $1/proxy;
  fastcgi_temp_path $1/fastcgi;
  uwsgi_temp_path $1/uwsgi;
  scgi_temp_path $1/scgi;
  server { listen 127.0.0.1:$2; root $1/html; }
}
NGINX
}
