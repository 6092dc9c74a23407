SELECT kind, amount_cents FROM billing_entries WHERE reference = $1
